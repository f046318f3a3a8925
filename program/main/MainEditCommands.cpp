/*
 * Deletes the selected plane and enables the Options items: Set max needs a selected plane, and
 * Set 3 dB also needs the cursors.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/Setmax.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void TFrm_Main::Mnu_DelSelPlaneClick() {
    const int code = FirstSelectedPlan(Slots);
    if (code != -1) {
        ClearSelection();
        // The code is slot times 100 plus plane, so 305 means plane 5 of slot 3.
        TAntenna* antenna = Slots[code / 100];
        RememberPlane(code / 100, code % 100);
        ClearPlan(antenna->Plans[code % 100]);
        PlaneChangeDone(code / 100, code % 100);
        antenna->Modified = true;
        RedrawNeeded = true;
    }
    if (CursorsShown()) {
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
    // SelectAntenne sets RedrawNeeded, so the graph is redrawn even when nothing was deleted.
    SelectAntenne(SelectedSlot);
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::Mnu_OptionsClick() {
    const bool selected = FirstSelectedPlan(Slots) != -1;
    Mnu_SetMax->setEnabled(selected);
    Mnu_Set3dB->setEnabled(selected && SBtn_Cursor->isChecked());
}
