#include "Main.h"

#include "graph/Tkwgant.h"

#include <QAction>

void TFrm_Main::RememberPlane(int slot, int plane) {
    Undo.Remember(slot, plane, Slots[slot]->Plans[plane], Slots[slot]->Modified);
    Mnu_Undo->setEnabled(true);
}

void TFrm_Main::ForgetFolderChanges(int slot) {
    Undo.ForgetFolder(slot);
    Mnu_Undo->setEnabled(!Undo.Empty());
}

void TFrm_Main::Mnu_UndoClick() {
    const std::optional<TPlaneUndo::Entry> entry = Undo.Take();
    Mnu_Undo->setEnabled(!Undo.Empty());
    if (!entry)
        return;
    ClearSelection();
    TAntenna* antenna = Slots[entry->Slot];
    TPlan& plan = antenna->Plans[entry->Plane];
    // The plane keeps the colour it has now: a colour is not a change to undo.
    const TColor colour = plan.Color;
    plan = entry->Before;
    plan.Color = colour;
    plan.Selected = false;
    if (!plan.Empty)
        antenna->Empty = false;
    antenna->Modified = entry->Modified;
    SelectAntenne(entry->Slot);
    if (CursorsShown()) {
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
    RedrawGraph();
}
