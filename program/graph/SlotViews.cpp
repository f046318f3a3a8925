#include "SlotViews.h"

#include "GraphLegend.h"
#include "ReferenceTraces.h"
#include "SlotSpreads.h"
#include "Tkwgant.h"
#include "analysis/PatternMarks.h"

#include <algorithm>

namespace {

bool SlotShown(const TPlan& plan) {
    return plan.Visible && !plan.Empty;
}

} // namespace

void DrawPolarSlots(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    graph.ClearView();
    graph.DrawPolarGrid(canvas);
    DrawSlotSpreads(graph, canvas, antennas, TMarkedView::Polar);
    // A selected plane is drawn with the wider pen.
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (SlotShown(plan))
                graph.DrawPolarPattern(canvas, plan.Data, plan.Selected ? 2 : 1, plan.Color);
        }
    }
    DrawSlotReferences(graph, canvas, antennas, TMarkedView::Polar);
    DrawSlotMarks(graph, canvas, antennas, TMarkedView::Polar);
    DrawSlotLegend(graph, canvas, antennas, TLegendView::Polar);
}

void DrawCartesianSlots(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    graph.ClearView();
    graph.DrawCartesianAxes(canvas);
    DrawSlotSpreads(graph, canvas, antennas, TMarkedView::Cartesian);
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (SlotShown(plan))
                graph.DrawCartesianPattern(canvas, plan.Data, plan.Color);
        }
    }
    DrawSlotReferences(graph, canvas, antennas, TMarkedView::Cartesian);
    DrawSlotMarks(graph, canvas, antennas, TMarkedView::Cartesian);
    DrawSlotLegend(graph, canvas, antennas, TLegendView::Cartesian);
}

void DrawSlotMarks(TGraphAnt& graph, QPainter& canvas,
                   const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view) {
    if (!graph.PatternMarksShown)
        return;
    const bool selection = std::any_of(antennas.begin(), antennas.end(), [](const TAntenna* a) {
        return std::any_of(a->Plans.begin(), a->Plans.end(),
                           [](const TPlan& plan) { return SlotShown(plan) && plan.Selected; });
    });
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (!SlotShown(plan) || (selection && !plan.Selected))
                continue;
            const PatternMarks marks = MarksOf(plan.Data);
            if (view == TMarkedView::Polar)
                graph.DrawPolarMarks(canvas, marks, plan.Color);
            else
                graph.DrawCartesianMarks(canvas, marks, plan.Color);
        }
    }
}
