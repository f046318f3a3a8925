#pragma once

#include "SlotViews.h"
#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

class QPainter;
class TGraphAnt;

// The reference patterns of the planes (analysis/PlaneReference.h), aligned
// onto each plane, drawn over the views when the graph's ReferencesShown is
// set: a dashed trace in the plane's colour over the 2D polar and Cartesian
// views for every shown plane that has a reference, and a dashed outline of
// the E and H references over the petals of the E/H view. Black on paper
// unless printing in colour, as the pattern marks.
void DrawSlotReferences(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view);
void DrawEHReferences(TGraphAnt& graph, QPainter& canvas, const TPlans& planes);
