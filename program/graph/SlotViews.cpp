/*
 * Composes the 2D polar and Cartesian views in layers: first the background with grid or axes,
 * then each slot's spread bands, traces, references and marks, then the legend. Printing, or
 * drawing on any device other than the graph's Bitmap, draws every layer directly. On screen the
 * still slots are drawn into a kept picture, which is reused while their TStillInputs match, and
 * the background is kept apart by its frame. The live slot and the legend are drawn over it on
 * every call.
 */
#include "SlotViews.h"

#include "GraphLegend.h"
#include "ReferenceTraces.h"
#include "SlotSpreads.h"
#include "StillLayer.h"
#include "Tkwgant.h"
#include "analysis/PatternMarks.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The background with the grid or the axes.
void DrawBackground(TGraphAnt& graph, QPainter& canvas, TMarkedView view) {
    graph.ClearView();
    if (view == TMarkedView::Polar)
        graph.DrawPolarGrid(canvas);
    else
        graph.DrawCartesianAxes(canvas);
}

// The marks of the drawn slots' planes; whether a plane is selected is asked
// of every slot, drawn or not.
void DrawMarksOf(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& drawn,
                 const TSlotAntennas& all, TMarkedView view) {
    if (!graph.PatternMarksShown)
        return;
    // Selection is asked over all slots, so a selected live plane also strips the marks of
    // unselected still planes. This matches StillInputs' MarksSelection.
    const bool selection = AnyShownPlaneSelected(all);
    for (const TAntenna* antenna : drawn) {
        for (const TPlan& plan : antenna->Plans) {
            // With any selection only selected shown planes carry marks; with none, every shown
            // plane does.
            if (!plan.Shown() || (selection && !plan.Selected))
                continue;
            const PatternMarks marks = MarksOf(plan.Data);
            if (view == TMarkedView::Polar)
                graph.DrawPolarMarks(canvas, marks, plan.Color);
            else
                graph.DrawCartesianMarks(canvas, marks, plan.Color);
        }
    }
}

// The bands, traces, references and marks of the drawn slots' shown planes.
// A selected plane is drawn with the wider pen in the polar view.
void DrawPlanes(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& drawn,
                const TSlotAntennas& all, TMarkedView view) {
    // Bands first so traces lie on them; references and marks last, over the traces.
    DrawSlotSpreads(graph, canvas, drawn, view);
    for (const TAntenna* antenna : drawn) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Shown())
                continue;
            if (view == TMarkedView::Polar)
                graph.DrawPolarPattern(canvas, plan.Data, plan.Selected ? 2 : 1, plan.Color);
            else
                graph.DrawCartesianPattern(canvas, plan.Data, plan.Color);
        }
    }
    DrawSlotReferences(graph, canvas, drawn, view);
    DrawMarksOf(graph, canvas, drawn, all, view);
}

TLegendView LegendViewOf(TMarkedView view) {
    return view == TMarkedView::Polar ? TLegendView::Polar : TLegendView::Cartesian;
}

void DrawSlotView(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& antennas,
                  TMarkedView view) {
    // The kept pictures are copies of Bitmap in screen geometry, so they are used only when
    // painting into Bitmap outside print mode.
    if (canvas.device() != &graph.Bitmap || graph.PrintMode) {
        DrawBackground(graph, canvas, view);
        DrawPlanes(graph, canvas, antennas, antennas, view);
        DrawSlotLegend(graph, canvas, antennas, LegendViewOf(view));
        return;
    }
    // On screen the still slots come from their kept picture while nothing
    // they show has changed, and the acquisition's planes lie over them.
    const TSlotAntennas still = StillSlots(antennas);
    // Inputs are taken before any drawing and moved into the layer once the still picture is
    // complete.
    TStillInputs inputs = StillInputsOf(graph, antennas, view);
    // Full hit: one image copy replaces the background and every still plane.
    if (graph.StillLayer.Holds(inputs)) {
        canvas.drawImage(QPoint(0, 0), graph.StillLayer.Picture());
    } else {
        // Background-only hit: still planes changed, but the frame did not.
        if (graph.StillLayer.HoldsBackground(inputs.Frame)) {
            canvas.drawImage(QPoint(0, 0), graph.StillLayer.Background());
        } else {
            DrawBackground(graph, canvas, view);
            // Copied before any plane is drawn, so the kept image holds the background alone.
            graph.StillLayer.KeepBackground(graph.Bitmap.copy(), inputs.Frame);
        }
        DrawPlanes(graph, canvas, still, antennas, view);
        // Copied after the still planes and before the live ones, so the kept picture leaves out
        // slot 1. Keep also advances the generation.
        graph.StillLayer.Keep(graph.Bitmap.copy(), std::move(inputs));
    }
    // Live planes are drawn on every call, with all slots still deciding the marks' selection.
    DrawPlanes(graph, canvas, LiveSlots(antennas), antennas, view);
    // The legend goes last, over every trace; it is left out of the kept picture.
    DrawSlotLegend(graph, canvas, antennas, LegendViewOf(view));
}

} // namespace

bool AnyShownPlaneSelected(const TSlotAntennas& antennas) {
    // True only if some plane is both shown and selected; no slots or no planes give false.
    return std::any_of(antennas.begin(), antennas.end(), [](const TAntenna* a) {
        return std::any_of(a->Plans.begin(), a->Plans.end(),
                           [](const TPlan& plan) { return plan.Shown() && plan.Selected; });
    });
}

void DrawPolarSlots(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& antennas) {
    DrawSlotView(graph, canvas, antennas, TMarkedView::Polar);
}

void DrawCartesianSlots(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& antennas) {
    DrawSlotView(graph, canvas, antennas, TMarkedView::Cartesian);
}

void DrawSlotMarks(TGraphAnt& graph, QPainter& canvas, const TSlotAntennas& antennas,
                   TMarkedView view) {
    // Marks alone, with the drawn slots and the slots asked for a selection being the same.
    DrawMarksOf(graph, canvas, antennas, antennas, view);
}
