/*
 * Redraws the graph control's image for the current view and maps points on the polar graph to an
 * angle or a trace. RedrawGraph clears RedrawNeeded and then picks one drawing by ViewMode. The 2D
 * drawing draws the slots, the marker, and either the cursors or the data table. It then draws the
 * pending live needle and arc, and paints last.
 */
#include "Main.h"

#include "graph/SlotViews.h"
#include "graph/Tkwgant.h"
#include "main/GraphPick.h"

#include <QAction>
#include <QPainter>

bool TFrm_Main::CursorsShown() const {
    return Mnu_Cursors->isChecked();
}

void TFrm_Main::RedrawGraph() {
    // A 3D drawing under way owns the graph's image until it ends.
    if (Drawing3D)
        return;
    RedrawNeeded = false;
    // ViewMode 1 to 4 pick the 2D, EH, 3D and Cartesian drawings; any other value leaves the image
    // unchanged, with RedrawNeeded already cleared.
    switch (ViewMode) {
    case 1:
        Redraw2D(GraphAnt1->BitmapCanvas());
        break;
    case 2:
        RedrawEH(GraphAnt1->BitmapCanvas());
        break;
    case 3:
        Redraw3D(GraphAnt1->BitmapCanvas());
        break;
    case 4:
        RedrawCartesian(GraphAnt1->BitmapCanvas());
        break;
    default:
        break;
    }
}

void TFrm_Main::Redraw2D(QPainter& canvas) {
    TGraphAnt* graph = GraphAnt1;
    DrawPolarSlots(*graph, canvas, Slots);
    graph->DrawMarker();
    if (CursorsShown()) {
        UpdateCursorData(1, graph->Cursors[1]->Angle);
        UpdateCursorData(2, graph->Cursors[2]->Angle);
        graph->DrawCursor(1);
        graph->DrawCursor(2);
    } else {
        UpdateDataTable();
    }
    const TPlan& live = Slots[1]->Plans[1];
    // NeedlePending and SamplePending draw once and then clear themselves, so a later redraw
    // without new data skips them; the needle angle is RawPosition minus PositionReference, for
    // example 250 - 10 = 240.
    if (NeedlePending) {
        graph->DrawNeedle(live.Color, static_cast<float>(Acquisition.RawPosition -
                                                         Acquisition.PositionReference));
        NeedlePending = false;
    }
    if (SamplePending) {
        graph->DrawPolarArc(canvas, live.Data, RunStartAngle, Acquisition.ShownPosition,
                            live.Color);
        SamplePending = false;
    }
    // Painting comes last, so everything drawn into the bitmap above appears together.
    graph->Paint();
}

int TFrm_Main::AntennaAngleAt(int x, int y) const {
    return AngleUnderPoint(PolarGeometry(*GraphAnt1), x, y);
}

int TFrm_Main::FindPlan(int x, int y) const {
    return NearestTrace(PolarGeometry(*GraphAnt1), Slots, x, y);
}
