#include "SlotViews.h"

#include "Tkwgant.h"

void DrawPolarSlots(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    graph.ClearView();
    graph.DrawPolarGrid(canvas);
    // A selected plane is drawn with the wider pen.
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (plan.Visible && !plan.Empty)
                graph.DrawPolarPattern(canvas, plan.Data, plan.Selected ? 2 : 1, plan.Color);
        }
    }
}

void DrawCartesianSlots(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    graph.ClearView();
    graph.DrawCartesianAxes(canvas);
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (plan.Visible && !plan.Empty)
                graph.DrawCartesianPattern(canvas, plan.Data, plan.Color);
        }
    }
}
