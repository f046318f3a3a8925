#include "Main.h"

#include "graph/Tkwgant.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QAction>

void TFrm_Main::RememberPlane(int slot, int plane) {
    Undo.Remember(slot, plane, *Slots[slot]);
    Mnu_Undo->setEnabled(true);
}

void TFrm_Main::PlaneChangeDone(int slot, int plane) {
    Undo.Recorded(slot, plane, Slots[slot]->Plans[plane]);
}

void TFrm_Main::StoreDone(int slot, int plane, const TPlan& revolution) {
    PlaneChangeDone(slot, plane);
    Undo.RecordedStore(revolution);
}

void TFrm_Main::ForgetFolderChanges(int slot) {
    Undo.ForgetFolder(slot);
    Mnu_Undo->setEnabled(!Undo.Empty());
}

bool TFrm_Main::UndoAllowed(const TPlaneUndo::Entry& entry) {
    const TAntenna& antenna = *Slots[entry.Slot];
    if (!SameRecordedPlane(antenna.Plans[entry.Plane], entry.After)) {
        // Something Undo does not keep has changed the plane since: the older
        // state would replace it for good, so none of its states comes back.
        const QString fileName = antenna.FileName;
        const int slot = entry.Slot;
        const int plane = entry.Plane;
        Undo.ForgetPlane(slot, plane); // entry goes with it
        Mnu_Undo->setEnabled(!Undo.Empty());
        MessageBox(fileName + QLatin1Char('\r') + Text(720), Text(250), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (entry.Acquisition && !Slots[1]->Plans[1].Empty) {
        // The store's revolution would replace a newer one not stored yet;
        // the change can come back once that one is stored or discarded.
        MessageBox(Text(721), Text(250), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TFrm_Main::Mnu_UndoClick() {
    const TPlaneUndo::Entry* newest = Undo.Newest();
    if (!newest || !UndoAllowed(*newest))
        return;
    const TPlaneUndo::Entry entry = *Undo.Take();
    Mnu_Undo->setEnabled(!Undo.Empty());
    ClearSelection();
    TAntenna* antenna = Slots[entry.Slot];
    TPlan& plan = antenna->Plans[entry.Plane];
    // The plane keeps the colour it has now: a colour is not a change to undo.
    const TColor colour = plan.Color;
    plan = entry.Before();
    plan.Color = colour;
    plan.Selected = false;
    if (!plan.Empty)
        antenna->Empty = false;
    // Unmodified again only when nothing else in the folder changed since.
    antenna->Modified = entry.Modified || !SameRecordedFolder(*antenna, entry.Folder);
    if (entry.Acquisition) {
        // The undone store's revolution is the last acquisition again.
        TPlan& acquisition = Slots[1]->Plans[1];
        const TColor acquisitionColour = acquisition.Color;
        acquisition = *entry.Acquisition;
        acquisition.Color = acquisitionColour;
        acquisition.Selected = false;
        Slots[1]->Empty = false;
    }
    SelectAntenne(entry.Slot);
    if (CursorsShown()) {
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
    RedrawGraph();
}
