#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/ViewDrag.h"

#include <QScrollBar>
#include <QSignalBlocker>

void TFrm_Main::BeginViewDrag(int x, int y) {
    // The 3D drawing under way owns the view until it ends or is cancelled.
    if (Drawing3D)
        return;
    ViewDragging = true;
    ViewDragStart = QPoint(x, y);
    ViewDragElevation = ScrV_Graph->value();
    ViewDragAzimuth = ScrH_Graph->value();
}

void TFrm_Main::MoveViewDrag(int x, int y) {
    if (Drawing3D)
        return;
    const TViewAngles angles = DraggedViewAngles(
        {ViewDragElevation, ViewDragAzimuth}, x - ViewDragStart.x(), y - ViewDragStart.y(),
        GraphAnt1->width(), ScrV_Graph->minimum(), ScrV_Graph->maximum());
    {
        // The bars follow the mouse without running their own redraws: the
        // E/H view is drawn here at each step, the 3D view once the drag ends.
        const QSignalBlocker vertical(ScrV_Graph);
        const QSignalBlocker horizontal(ScrH_Graph);
        ScrV_Graph->setValue(angles.Elevation);
        ScrH_Graph->setValue(angles.Azimuth);
    }
    GraphAnt1->SetViewAngles(static_cast<float>(ScrV_Graph->value()),
                             static_cast<float>(ScrH_Graph->value()));
    if (ViewMode == 2)
        RedrawGraph();
}

void TFrm_Main::EndViewDrag() {
    if (!ViewDragging)
        return;
    ViewDragging = false;
    const bool turned =
        ScrV_Graph->value() != ViewDragElevation || ScrH_Graph->value() != ViewDragAzimuth;
    if (ViewMode == 3 && turned)
        RedrawGraph();
}
