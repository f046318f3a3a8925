/*
 * Keeps the selected trace and the cursor mark in step with the menu items that act on them.
 */
#include "Main.h"

#include "graph/Tkwgant.h"

#include <QAction>

void TFrm_Main::ClearSelection() {
    Mnu_DelSelPlane->setEnabled(false);
    Mnu_ChangeSelColor->setEnabled(false);
    for (QAction* item : {Mnu_Delete2, Mnu_SetMax2, Mnu_Color2})
        item->setVisible(false);
    for (TAntenna* antenna : Slots) {
        for (TPlan& plan : antenna->Plans) {
            if (plan.Selected) {
                plan.Selected = false;
                RedrawNeeded = true;
                // Only the first selected plan found is cleared; the mouse code calls this before
                // each Select_Trace, so one trace is marked at a time.
                return;
            }
        }
    }
}

void TFrm_Main::ReleaseCursor() {
    // A DraggedCursor other than 1 or 2, for example 0 before any drag, leaves nothing to release.
    if (!CursorsShown() || (DraggedCursor != 1 && DraggedCursor != 2))
        return;
    TCursor* cursor = GraphAnt1->Cursors[DraggedCursor];
    if (!cursor->Selected)
        return;
    cursor->Selected = false;
    GraphAnt1->DrawCursor(DraggedCursor);
    RedrawNeeded = true;
}

void TFrm_Main::Select_Trace(int code) {
    // The code splits as slot and plan: 305 gives slot 3, plan 5.
    const int slot = code / 100;
    Slots[slot]->Plans[code % 100].Selected = true;
    Mnu_DelSelPlane->setEnabled(true);
    Mnu_ChangeSelColor->setEnabled(true);
    Mnu_Delete2->setVisible(true);
    Mnu_SetMax2->setVisible(true);
    // The acquisition slot's colour is not the user's to change.
    Mnu_Color2->setVisible(slot != 1);
    // Picking a trace of another stored slot also makes that slot the current one; slot 1 never
    // becomes current here.
    if (slot != 1 && slot != SelectedSlot)
        SelectAntenne(slot);
}
