#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class TGraphAnt;

// One line of the legend: the trace's colour and what it shows.
struct TLegendLine {
    TColor Colour = 0;
    QString Text;
};

// One line per shown plane of every slot, in drawing order: the folder's file
// name without its folder and the plane, "E" or "H" for a two-plane antenna,
// else its number; the acquisition is "Last Acquisition", as printed.
std::vector<TLegendLine> LegendLines(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Of the four corners of area, the one where a box of the given size covers
// the fewest trace points; the top left on a tie, the first corner tried.
QRect LegendCorner(const QRect& area, const QSize& box, const std::vector<QPointF>& tracePoints);

// The views that carry a legend.
enum class TLegendView { Polar, Cartesian };

// When the graph's LegendShown is set and a plane is shown: the legend in the
// corner of the view that hides the least of the traces, in the graph's
// current geometry (screen or printer).
void DrawSlotLegend(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas, TLegendView view);
