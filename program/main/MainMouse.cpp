/*
 * Routes the graph control's mouse events into the window. A left press either sets the offset,
 * starts a view drag in the EH and 3D views, or in the 2D view picks a cursor or a trace to drag.
 * Moves rotate the picked item, and a release ends every drag. ConnectGraphMouse must run first,
 * and the handlers share the drag flags, DraggedCursor, LastDragAngle and RedrawNeeded.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/GraphPick.h"
#include "main/Setmax.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

void TFrm_Main::ConnectGraphMouse() {
    GraphAnt1->installEventFilter(this);
    connect(GraphAnt1, &QWidget::customContextMenuRequested, this, &TFrm_Main::PMnu_MainPopup);
}

// Every mouse event of the graph control comes through here.
bool TFrm_Main::eventFilter(QObject* watched, QEvent* event) {
    // Events of other watched objects pass to the base filter untouched.
    if (watched != GraphAnt1)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click is a press like the first.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        GraphAnt1MouseDown(mouse->button(), at.x(), at.y());
        // Returning true keeps the event from the graph control itself.
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        GraphAnt1MouseMove(at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        GraphAnt1MouseUp();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TFrm_Main::GraphAnt1MouseDown(Qt::MouseButton button, int x, int y) {
    // Other buttons end here; the pop-up menu comes through customContextMenuRequested instead.
    if (button != Qt::LeftButton)
        return;
    // Armed Set Plotting Start: the click sets the offset, in any view, and
    // does nothing else.
    if (Acquisition.Offset == 0 && SBtn_Offset->isChecked()) {
        SetOffsetAt(x, y);
        return;
    }
    if (ViewMode == 2 || ViewMode == 3) {
        BeginViewDrag(x, y);
        return;
    }
    if (ViewMode != 1)
        return;
    // Old drag flags, selection and cursor mark are cleared before the hit test, so one press
    // picks at most one cursor or one trace.
    CursorDragging = false;
    PlaneDragging = false;
    PlaneDragRemembered = false;
    ClearSelection();
    ReleaseCursor();
    const int theta = AntennaAngleAt(x, y);
    // A cursor hit wins over a trace; a nonzero result is used as an index into Cursors.
    const int cursor = CursorsShown() ? GraphAnt1->HitCursor(static_cast<float>(theta)) : 0;
    if (cursor != 0) {
        CursorDragging = true;
        DraggedCursor = cursor;
        GraphAnt1->Cursors[cursor]->Selected = true;
        RedrawNeeded = true;
    } else {
        const int code = FindPlan(x, y);
        // -1 means no trace; any other code is slot*100 + plan, so 305 means slot 3, plan 5.
        if (code != -1) {
            PlaneDragging = true;
            LastDragAngle = static_cast<float>(theta);
            Select_Trace(code);
            RedrawNeeded = true;
        }
    }
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::GraphAnt1MouseMove(int x, int y) {
    if (ViewDragging) {
        MoveViewDrag(x, y);
        return;
    }
    if (!CursorDragging && !PlaneDragging)
        return;
    const int theta = AntennaAngleAt(x, y);
    if (CursorDragging) {
        GraphAnt1->Cursors[DraggedCursor]->SetAngle(static_cast<float>(theta));
        RedrawNeeded = true;
        UpdateCursorData(DraggedCursor, static_cast<float>(theta));
    } else {
        // LastDragAngle advances only when a rotation step happens, so small moves add up instead
        // of being lost.
        const int n = DragRotation(LastDragAngle, static_cast<float>(theta));
        if (n != 0) {
            // The whole drag is one change for Undo.
            if (!PlaneDragRemembered) {
                // The plane is remembered once, before its first rotation, so Undo goes back to
                // the state before the drag.
                const int code = FirstSelectedPlan(Slots);
                if (code != -1)
                    RememberPlane(code / 100, code % 100);
                PlaneDragRemembered = true;
            }
            RotateSelectedPlane(n);
            RedrawNeeded = true;
            LastDragAngle = static_cast<float>(theta);
        }
    }
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::GraphAnt1MouseUp() {
    // The dragged cursor keeps its mark until the next ReleaseCursor.
    CursorDragging = false;
    PlaneDragging = false;
    // This is called on every release, whether or not a view drag was running.
    EndViewDrag();
}

void TFrm_Main::PMnu_MainPopup(const QPoint& at) {
    // The graph is busy while a 3D drawing lets window messages run.
    if (Drawing3D)
        return;
    // Store2 shows only when the live plan holds data; the menu pops up only if at least one item
    // is visible, so it never opens empty.
    Mnu_Store2->setVisible(!Slots[1]->Plans[1].Empty);
    for (QAction* item : PMnu_Main->actions()) {
        if (item->isVisible()) {
            PMnu_Main->popup(GraphAnt1->mapToGlobal(at));
            return;
        }
    }
}
