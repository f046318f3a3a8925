/*
 * Tests of the main window's folder tabs and panels, driven with real mouse clicks on its widgets:
 * picking a tab selects a folder and reshapes the panels, row buttons show and hide single planes,
 * and clicks or double clicks on a panel show its folder's planes. Patterns come from
 * FolderFixture's Fill, which puts a flat circle into a slot's plane; drawing is checked through
 * ThicknessAtTop and the table through Cell.
 */
#include "FolderFixture.h"

#include "main/TabControl.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The click lands at the centre of the tab's rectangle, so the change goes through the tab bar's
// own mouse handling and the window's reaction to it.
void PickTab(TTabControl* tabs, int index) {
    QTabBar* bar = tabs->TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace

TEST_F(FolderFixture, PickingATabSelectsItsUpperFolder) {
    TFrm_Main& w = Window();
    Fill(2, 1, -3).Selected = true;
    PickTab(w.Tab_Ant, 1);
    // Tab 1 selects slot 4, whose file anten3.ant titles the upper panel, and picking a tab clears
    // the plane selection of another folder.
    EXPECT_EQ(w.SelectedSlot, 4);
    EXPECT_FALSE(w.Slots[2]->Plans[1].Selected);
    EXPECT_TRUE(w.Pan_Ant2->isVisibleTo(&w));
    EXPECT_EQ(w.Lab_Ant1->text(), "anten3.ant");
    EXPECT_EQ(w.Lab_Ant2->text(), "anten4.ant");
    EXPECT_EQ(w.SBtn_Ant_View[1][1]->text(), "E");

    // A phased-array tab: one panel of eight rows, and no E/H or 3D view.
    w.ViewMode = 2;
    w.SBtn_EH->setChecked(true);
    PickTab(w.Tab_Ant, 3);
    // Tab 3 selects slot 7; leaving view mode 2 with the E/H button down shows the switch back to
    // the 2D view when those views are disabled.
    EXPECT_EQ(w.SelectedSlot, 7);
    EXPECT_FALSE(w.Pan_Ant2->isVisibleTo(&w));
    EXPECT_TRUE(w.SBtn_Ant_View[1][8]->isVisibleTo(&w));
    EXPECT_EQ(w.SBtn_Ant_View[1][1]->text(), "1");
    EXPECT_FALSE(w.Mnu_GEH->isEnabled());
    EXPECT_FALSE(w.SBtn_3D->isEnabled());
    EXPECT_TRUE(w.SBtn_2D->isChecked());
}

TEST_F(FolderFixture, RowButtonsShowAndHideTraces) {
    TFrm_Main& w = Window();
    TPlan& e = Fill(2, 1, -15, false); // a red circle of radius 92
    w.SelectAntenne(2);
    QToolButton* button = w.SBtn_Ant_View[1][1];
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    // The H plane of slot 2 was never filled, so its row button stays disabled.
    EXPECT_FALSE(w.SBtn_Ant_View[1][2]->isEnabled()); // the empty H plane

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(e.Visible);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(ThicknessAtTop(92, Qt::red), 1);
    EXPECT_EQ(Cell(1, 1, 1), "-15.0");

    e.Selected = true;
    // Hiding a selected plane also unselects it and empties its table cell.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(e.Visible);
    EXPECT_FALSE(e.Selected);
    EXPECT_EQ(ThicknessAtTop(92, Qt::red), 0);
    EXPECT_EQ(Cell(1, 1, 1), "");
}

TEST_F(FolderFixture, PanelClickShowsEveryPlaneOfItsFolder) {
    TFrm_Main& w = Window();
    TPlan& e = Fill(3, 1, -15, false);
    TPlan& h = Fill(3, 2, -20, false);
    Fill(2, 1, -3).Selected = true;
    QTest::mouseClick(w.Lab_Ant2, Qt::LeftButton); // the lower panel's title
    EXPECT_TRUE(e.Visible);
    EXPECT_TRUE(h.Visible);
    // The panel click also selects slot 3 and clears the selection held in slot 2.
    EXPECT_EQ(w.SelectedSlot, 3);
    EXPECT_FALSE(w.Slots[2]->Plans[1].Selected);
    EXPECT_TRUE(w.SBtn_Ant_View[2][1]->isChecked());
    EXPECT_EQ(ThicknessAtTop(92, Qt::yellow), 1);

    // The right button does nothing.
    e.Visible = false;
    QTest::mouseClick(w.Pan_Ant2, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_FALSE(e.Visible);
}

TEST_F(FolderFixture, PanelDoubleClickShowsItsFolderAlone) {
    struct Case {
        int viewMode;
        int panel;
        bool acts;
    };
    // The upper panel answers in the 2D and Cartesian views, the lower one in 2D only.
    const Case cases[] = {{1, 1, true}, {1, 2, true}, {4, 1, true}, {4, 2, false}, {2, 1, false}};
    for (const Case& c : cases) {
        // The window is rebuilt for every case, so fills and visibility from the last case do not
        // carry over.
        window.reset();
        TFrm_Main& w = Window();
        TPlan& live = Fill(1, 1, -10);
        TPlan& upper = Fill(2, 1, -10, false);
        TPlan& lower = Fill(3, 1, -10);
        w.ViewMode = c.viewMode;
        w.Pan_AntDblClick(c.panel);
        // When the double click acts, only the clicked panel's folder stays shown and slot 1 is
        // hidden; otherwise everything stays as filled, for example {4, 2, false} leaves upper
        // hidden and live and lower shown.
        const bool upperShown = c.acts ? c.panel == 1 : false;
        const bool lowerShown = c.acts ? c.panel == 2 : true;
        EXPECT_EQ(live.Visible, !c.acts) << "view " << c.viewMode << " panel " << c.panel;
        EXPECT_EQ(upper.Visible, upperShown) << "view " << c.viewMode << " panel " << c.panel;
        EXPECT_EQ(lower.Visible, lowerShown) << "view " << c.viewMode << " panel " << c.panel;
    }
}

TEST_F(FolderFixture, DoubleClickReachesThePanelThroughItsLabels) {
    TFrm_Main& w = Window();
    TPlan& live = Fill(1, 1, -10);
    TPlan& lower = Fill(3, 2, -10, false);
    // A double click: a click, then the double-click event.
    QTest::mouseClick(w.Lab_Ant_Data[2][1][2], Qt::LeftButton);
    // The label sits in panel 2, so the double click reaches the lower panel's handler: slot 3 is
    // shown alone and selected.
    QTest::mouseDClick(w.Lab_Ant_Data[2][1][2], Qt::LeftButton);
    EXPECT_FALSE(live.Visible);
    EXPECT_TRUE(lower.Visible);
    EXPECT_EQ(w.SelectedSlot, 3);
}
