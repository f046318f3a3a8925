#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

class QPainter;
class TGraphAnt;

// The pictures of the 2D polar and Cartesian views in screen geometry, as the
// main window draws them, less what belongs to the window (cursors, needle,
// position marker, data table): the background, the grid or the axes, and
// every shown plane of every slot (antennas, indexed by slot), later slots and planes over earlier
// ones, then the pattern marks when the graph shows them. The background is the graph's
// off-screen image's: a canvas on another device is cleared by its caller. Neither ends with Paint.
void DrawPolarSlots(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas);
void DrawCartesianSlots(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas);

// The views that carry pattern marks.
enum class TMarkedView { Polar, Cartesian };

// Whether any shown plane of any slot is selected: then only the selected
// planes carry pattern marks.
bool AnyShownPlaneSelected(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// When the graph's PatternMarksShown is set, the pattern marks of every shown
// plane that is selected, or of every shown plane when none is, in the
// graph's current geometry (screen or printer).
void DrawSlotMarks(TGraphAnt& graph, QPainter& canvas,
                   const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view);
