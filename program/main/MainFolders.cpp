/*
 * Lays out and fills the antenna folder panels. Four tabs show slots 2 to 7. Tabs 0 and 1 show two
 * folders of two planes each (E, H) in an upper and a lower panel; tabs 2 and 3 show one folder of
 * PlaneCount planes in the upper panel alone. SelectAntenne switches the tab, title colours and
 * view buttons for a slot. AjusterTailleTab_Ant sizes the panels and then refills the table.
 * ForEachTableRow walks the shown rows for the fillers, which show either plane figures or levels
 * at the two cursors.
 */
#include "Main.h"

#include "antenna/Measurements.h"
#include "antenna/ReadableColor.h"
#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"
#include "main/TabControl.h"
#include "platform/Textes.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {

// Upper and lower panel slots of each tab; 0 where the lower panel is hidden.
constexpr int UpperSlot[4] = {2, 4, 6, 7};
// PanelSlot reads these tables by tab index; a 0 makes ForEachTableRow skip the lower panel.
constexpr int LowerSlot[4] = {3, 5, 0, 0};

// Inverts UpperSlot and LowerSlot. Every other slot, including slot 1, falls to tab 3.
int TabOfSlot(int slot) {
    switch (slot) {
    case 2:
    case 3:
        return 0;
    case 4:
    case 5:
        return 1;
    case 6:
        return 2;
    default:
        return 3;
    }
}

void SetTitleLook(QLabel* title, bool active) {
    QPalette pal = title->palette();
    // The style's inactive highlight often equals the active one; the
    // disabled highlight is the grey of an inactive caption.
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Disabled;
    pal.setColor(QPalette::Window, QApplication::palette().color(group, QPalette::Highlight));
    pal.setColor(QPalette::WindowText,
                 QApplication::palette().color(group, QPalette::HighlightedText));
    title->setPalette(pal);
}

} // namespace

int TFrm_Main::PanelSlot(int panel) const {
    // The tab index is clamped to 0..3 before indexing the slot tables.
    const int tab = qBound(0, Tab_Ant->TabIndex(), 3);
    return panel == 1 ? UpperSlot[tab] : LowerSlot[tab];
}

int TFrm_Main::PanelRows() const {
    // Two-plane tabs list rows 1 and 2; tabs 2 and 3 list all PlaneCount rows.
    return Tab_Ant->TabIndex() >= 2 ? PlaneCount : 2;
}

void TFrm_Main::SelectAntenne(int slot) {
    SelectedSlot = slot;
    Tab_Ant->SetTabIndex(TabOfSlot(slot));
    // The E/H and 3D commands change only for an upper-panel slot; selecting slot 3 or 5 leaves
    // them as they were.
    if (slot == 2 || slot == 4 || slot == 6 || slot == 7) {
        const bool twoPlanes = slot == 2 || slot == 4;
        for (QAction* item : {Mnu_GEH, Mnu_G3D})
            item->setEnabled(twoPlanes);
        SBtn_EH->setEnabled(twoPlanes);
        SBtn_3D->setEnabled(twoPlanes);
    }
    const bool upperActive = slot == 2 || slot == 4 || slot == 6 || slot == 7;
    SetTitleLook(Lab_Ant1, upperActive);
    SetTitleLook(Lab_Ant2, !upperActive);
    AjusterTailleTab_Ant();
    Update_SBtn_View_Down();
    Update_SBtn_View_Enabled();
    // Phased-array folders have no E/H or 3D view: back to the 2D view.
    if ((slot == 6 || slot == 7) && (ViewMode == 2 || ViewMode == 3))
        SBtn_2D->click();
    RedrawNeeded = true;
    QCoreApplication::processEvents();
}

QString TFrm_Main::FolderTitle(int slot) const {
    const TAntenna* antenna = Slots[slot];
    QString title = QFileInfo(antenna->FileName).fileName().toLower();
    // A modified folder's title gets text 370 after a space.
    if (antenna->Modified)
        title += QLatin1Char(' ') + Text(370);
    return title;
}

void TFrm_Main::AjusterTailleTab_Ant() {
    const bool twoPlaneTab = Tab_Ant->TabIndex() < 2;
    for (int panel = 1; panel <= 2; ++panel) {
        for (int row = 1; row <= PlaneCount; ++row) {
            QToolButton* button = SBtn_Ant_View[panel][row];
            // On a two-plane tab, rows 1 and 2 show in both panels. On the other tabs every row
            // shows, in the upper panel only.
            const bool shown = twoPlaneTab ? row <= 2 : panel == 1;
            button->setVisible(shown);
            for (int c = 1; c <= 3; ++c)
                Lab_Ant_Data[panel][row][c]->setVisible(shown);
            if (twoPlaneTab && row <= 2) {
                button->setText(row == 1 ? QStringLiteral("E") : QStringLiteral("H"));
                button->setToolTip(Text(row == 1 ? 219 : 220));
            } else {
                button->setText(QString::number(row));
                button->setToolTip(Text(225) + QLatin1Char(' ') + QString::number(row));
            }
        }
    }
    const int lastRow = twoPlaneTab ? 2 : PlaneCount;
    const QLabel* lastLabel = Lab_Ant_Data[1][lastRow][1];
    // The height runs from the panel top to the last shown row of the upper panel, plus 5 pixels.
    // The lower panel copies it and sits 46 pixels lower.
    const int panelHeight = lastLabel->y() + lastLabel->height() + 5;
    Pan_Ant1->setGeometry(Pan_Ant1->x(), 20, Pan_Ant1->width(), panelHeight);
    Pan_Ant2->setVisible(twoPlaneTab);
    if (twoPlaneTab) {
        Pan_Ant2->setGeometry(Pan_Ant2->x(), Pan_Ant1->y() + panelHeight + 46, Pan_Ant2->width(),
                              panelHeight);
        Lab_Ant2->setText(FolderTitle(PanelSlot(2)));
    }
    Lab_Ant1->setText(FolderTitle(PanelSlot(1)));
    const QFrame* lowest = twoPlaneTab ? Pan_Ant2 : Pan_Ant1;
    // The tab control ends 4 pixels below its lowest panel.
    Tab_Ant->resize(Tab_Ant->width(), lowest->y() + lowest->height() + 4);
    // Resizing ends by refilling the table in the mode the cursors call for.
    if (CursorsShown()) {
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
}

void TFrm_Main::ForEachTableRow(const std::function<void(int, int, int, TPlan&)>& visit) {
    for (int panel = 1; panel <= 2; ++panel) {
        const int slot = PanelSlot(panel);
        if (slot == 0)
            continue;
        for (int row = 1; row <= PanelRows(); ++row)
            visit(panel, row, slot, Slots[slot]->Plans[row]);
    }
}

void TFrm_Main::UpdateDataTable() {
    // ViewMode 1 and 4 (2D and Cartesian) list every visible plane; other views list only the
    // selected folder's planes.
    const bool allShownPlanes = ViewMode == 1 || ViewMode == 4;
    ForEachTableRow([&](int panel, int row, int slot, const TPlan& plan) {
        const bool listed = !plan.Empty && (allShownPlanes ? plan.Visible : slot == SelectedSlot);
        Lab_Ant_Data[panel][row][1]->setText(listed ? FormatOneDecimal(plan.MSL) : QString());
        Lab_Ant_Data[panel][row][2]->setText(listed ? FormatOneDecimal(plan.MSP) : QString());
        Lab_Ant_Data[panel][row][3]->setText(listed ? TableBeamwidthText(plan) : QString());
    });
    UpdateDataColors();
}

void TFrm_Main::UpdateCursorData(int cursor, float angle) {
    (cursor == 1 ? Lab_Cur_Data1 : Lab_Cur_Data2)->setText(FormatOneDecimal(angle));
    // Interpolate between the two whole degrees around the angle; an angle
    // outside 0..360 wraps, so the samples are never read out of range.
    const double whole = std::floor(angle);
    const double f = angle - whole;
    // For angle -0.5, whole is -1 and f is 0.5. i wraps to AngleCount-1 and j to 0, so the level
    // is the mean of the last and first samples.
    const int i = ((static_cast<int>(whole) % AngleCount) + AngleCount) % AngleCount;
    const int j = (i + 1) % AngleCount;
    ForEachTableRow([&](int panel, int row, int, const TPlan& plan) {
        Kwlabel* level = Lab_Ant_Data[panel][row][cursor];
        Kwlabel* msl = Lab_Ant_Data[panel][row][3];
        if (plan.Shown()) {
            // In cursor mode column 3 carries MSL, and columns 1 and 2 carry the levels at cursors
            // 1 and 2.
            msl->setText(FormatOneDecimal(plan.MSL));
            // A level above full scale is damage: no level is read from it.
            const bool damaged =
                AboveFullScale(plan.Data[i]) || (f > 0 && AboveFullScale(plan.Data[j]));
            // Sample j is checked only when f weights it, so an angle on a whole degree ignores
            // its neighbour. Levels are relative to the plane's MSL.
            level->setText(damaged ? QStringLiteral("-")
                                   : FormatOneDecimal((1 - f) * (plan.Data[i] - plan.MSL) +
                                                      f * (plan.Data[j] - plan.MSL)));
        } else {
            msl->clear();
            level->clear();
        }
    });
    // The angle is taken the short way round: cursors at 350 and 10 give 340, which folds to 20.
    float difference = std::fabs(GraphAnt1->Cursors[2]->Angle - GraphAnt1->Cursors[1]->Angle);
    if (difference > 180.0f)
        difference = 360.0f - difference;
    Lab_Cur_Data3->setText(FormatOneDecimal(difference));
    UpdateDataColors();
}

void TFrm_Main::UpdateDataColors() {
    // A plane colour too light to read on the table (yellow, aqua) is
    // darkened for its figures; the graph keeps drawing the trace in it.
    ForEachTableRow([&](int panel, int row, int, const TPlan& plan) {
        for (int col = 1; col <= 3; ++col) {
            Kwlabel* label = Lab_Ant_Data[panel][row][col];
            QPalette pal = label->palette();
            const QColor background = pal.color(label->backgroundRole());
            // Packs red into the low byte, then green, then blue, for ReadableTextColor.
            const TColor backgroundValue = static_cast<TColor>(background.red()) |
                                           static_cast<TColor>(background.green()) << 8 |
                                           static_cast<TColor>(background.blue()) << 16;
            const QColor text = ToQColor(ReadableTextColor(plan.Color, backgroundValue));
            // Setting a palette costs a style pass; most redraws change no colour.
            if (pal.color(QPalette::WindowText) == text)
                continue;
            pal.setColor(QPalette::WindowText, text);
            label->setPalette(pal);
        }
    });
}

void TFrm_Main::Update_SBtn_View_Down() {
    // Only the 2D and Cartesian views update the view buttons; other views leave them as they are.
    if (ViewMode != 1 && ViewMode != 4)
        return;
    ForEachTableRow([&](int panel, int row, int, const TPlan& plan) {
        SBtn_Ant_View[panel][row]->setChecked(plan.Visible);
    });
}

void TFrm_Main::Update_SBtn_View_Enabled() {
    if (ViewMode != 1 && ViewMode != 4)
        return;
    ForEachTableRow([&](int panel, int row, int, const TPlan& plan) {
        SBtn_Ant_View[panel][row]->setEnabled(!plan.Empty);
    });
}
