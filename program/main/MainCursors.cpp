/*
 * Shows or hides the graph cursors and keeps the antenna table in step with them. With cursors on,
 * the first two columns hold each plane's level at the cursor angles, coloured like the cursors;
 * with them off, the plain data table returns. Mnu_Set3dBClick places both cursors on the
 * half-power angles of the first selected, non-empty plane.
 */
#include "Main.h"

#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

// The dark green of the cursor 2 header (the cursor itself is drawn in lime).
constexpr TColor clGreen = 0x008000;

// Only WindowText changes; the rest of the label's palette is kept.
void SetTextColour(QLabel* label, TColor colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(pal);
}

} // namespace

void TFrm_Main::ShowCursors(bool on) {
    Pan_Cursor->setVisible(on);
    Mnu_Cursors->setChecked(on);
    RedrawNeeded = true;
    // Headers and hints follow SBtn_Cursor: Curs1, Curs2, MSL with the
    // cursors, MSL, MSP, HPBW without.
    RefreshTableHeadings();
    RefreshHints();
    // The third column stays black in both states.
    const TColor colours[3] = {on ? clPurple : clBlack, on ? clGreen : clBlack, clBlack};
    for (int panel = 1; panel <= 2; ++panel)
        for (int c = 1; c <= 3; ++c)
            SetTextColour(Lab_Ant_Col[panel][c], colours[c - 1]);
    if (on) {
        for (int cursor = 1; cursor <= 2; ++cursor)
            GraphAnt1->Cursors[cursor]->Selected = false;
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
}

void TFrm_Main::SBtn_CursorClick() {
    ClearSelection();
    ShowCursors(SBtn_Cursor->isChecked());
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::Mnu_Set3dBClick() {
    const TPlan* plane = nullptr;
    // Slots are searched from 1 upward and the first match wins. If no plane is selected, nothing
    // changes.
    for (int slot = 1; slot <= SlotCount && !plane; ++slot) {
        for (const TPlan& p : Slots[slot]->Plans) {
            if (p.Selected && !p.Empty) {
                plane = &p;
                break;
            }
        }
    }
    if (!plane)
        return;
    Mnu_Cursors->setChecked(true);
    ClearSelection();
    ReleaseCursor();
    // Index 0 is filler, so the array is indexed by cursor number 1 and 2.
    const float angles[3] = {0.0f, plane->HalfPower1, plane->HalfPower2};
    for (int cursor = 1; cursor <= 2; ++cursor) {
        GraphAnt1->Cursors[cursor]->SetAngle(angles[cursor]);
        GraphAnt1->Cursors[cursor]->Selected = false;
    }
    for (int cursor = 1; cursor <= 2; ++cursor)
        UpdateCursorData(cursor, angles[cursor]);
    RedrawGraph();
}
