#pragma once

#include "SlotViews.h"

// The spread bands of every shown plane that holds the average of several
// revolutions, in the band of the graph's SpreadBand and its current geometry
// (screen or printer); drawn before the traces so that each trace lies on
// its band.
void DrawSlotSpreads(TGraphAnt& graph, QPainter& canvas,
                     const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view);
