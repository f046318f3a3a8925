#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

class QPainter;
class TGraphAnt;

// The pictures of the 2D polar and Cartesian views in screen geometry, as the
// main window draws them, less what belongs to the window (cursors, needle,
// position marker, data table): the background, the grid or the axes, and
// every shown plane of every slot (antennas, indexed by slot), later slots and planes over earlier
// ones. The background is the graph's off-screen image's: a canvas on another device is cleared by
// its caller. Neither ends with Paint.
void DrawPolarSlots(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas);
void DrawCartesianSlots(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas);
