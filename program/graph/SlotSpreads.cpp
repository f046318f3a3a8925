/*
 * For every visible, non-empty plane of every slot, the spread band edges are computed for the
 * graph's SpreadBand. The lower and upper edges go to the graph's polar or Cartesian band drawer
 * in the plane's colour.
 */
#include "SlotSpreads.h"

#include "Tkwgant.h"
#include "analysis/SpreadBand.h"

void DrawSlotSpreads(TGraphAnt& graph, QPainter& canvas,
                     const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view) {
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Visible || plan.Empty)
                continue;
            // A plane for which SpreadBandEdges gives no edges draws no band.
            const std::optional<TSpreadBandEdges> edges = SpreadBandEdges(plan, graph.SpreadBand);
            if (!edges)
                continue;
            if (view == TMarkedView::Polar)
                graph.DrawPolarBand(canvas, edges->Lower.data(), edges->Upper.data(), plan.Color);
            else
                graph.DrawCartesianBand(canvas, edges->Lower.data(), edges->Upper.data(),
                                        plan.Color);
        }
    }
}
