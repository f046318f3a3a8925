#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;
class TGraphAnt;

// One line of the legend: the trace's colour and what it shows.
struct TLegendLine {
    TColor Colour = 0;
    QString Text;
    bool operator==(const TLegendLine&) const = default;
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

// The screen's legend as last drawn. The main window redraws the view on
// every reading and cursor move, and the legend's text and the still slots'
// traces (StillLayer.h) rarely change: its picture is kept with its lines,
// and what its corners covered of the still traces with the still picture's
// generation.
struct TLegendCache {
    std::vector<TLegendLine> Lines;
    double PixelRatio = 0.0;
    QImage Picture;
    std::uint64_t StillGeneration = 0;
    TLegendView View = TLegendView::Polar;
    QRect Area;
    std::array<long, 4> StillCovered{};
};

// When the graph's LegendShown is set and a plane is shown: the legend in the
// corner of the view that hides the least of the traces, in the graph's
// current geometry (screen or printer).
void DrawSlotLegend(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas, TLegendView view);
