/*
 * Checks that each view command (2D, E/H, 3D, Cartesian, full screen) leaves the main window's
 * menus, view buttons, scroll bars, selection, cursors and acquisition commands as that view needs
 * them. It also checks that full screen and back restores the work area's layout, that the bar
 * toggles work, and when the scroll bars redraw. The tests run on the window from
 * GraphMouseFixture, whose Fill calls put flat levels into planes. The helpers read back the
 * checked view items, the down view buttons and the work area's layout, so one test can compare
 * states before and after a command.
 */
#include "GraphMouseFixture.h"

#include "connect/Connect.h"
#include "main/TabControl.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace {

// The module counts as connected while a test needs the acquisition
// commands offered; the display timer stays stopped.
class ConnectedForTest {
public:
    // The interval is set to 0 before Connected is raised, so no display tick runs while the
    // test's commands offer acquisition.
    explicit ConnectedForTest(TFrm_Main& w) {
        w.SetTimerInterval(0);
        Connected = true;
    }
    // Connected is shared by every test in the process, so it is lowered on leaving the scope and
    // no later test starts connected.
    ~ConnectedForTest() { Connected = false; }
};

// The names come in a fixed order, and tests compare them with a one-name list, so two checked
// items or none fails.
QStringList CheckedViewItems(TFrm_Main& w) {
    QStringList names;
    for (QAction* item : {w.Mnu_G2D, w.Mnu_GEH, w.Mnu_G3D, w.Mnu_Cartesian, w.Mnu_FullScreen})
        if (item->isChecked())
            names << item->objectName();
    return names;
}

// Full screen has no button of its own, so in that view this list is empty.
QStringList DownViewButtons(TFrm_Main& w) {
    QStringList names;
    for (QToolButton* button : {w.SBtn_2D, w.SBtn_EH, w.SBtn_3D, w.SBtn_Cartesian})
        if (button->isChecked())
            names << button->objectName();
    return names;
}

// Geometry and font size of every control in the work area.
std::map<QString, std::pair<QRect, int>> Layout(TFrm_Main& w) {
    // Children without a name are skipped: they would all share the empty key. Two maps compare
    // equal only when every named control has the same rectangle and point size.
    std::map<QString, std::pair<QRect, int>> layout;
    for (QWidget* child : w.ScrollBox1->findChildren<QWidget*>())
        if (!child->objectName().isEmpty())
            layout[child->objectName()] = {child->geometry(), child->font().pointSize()};
    return layout;
}

} // namespace

// The cases go back to 2D between the other views, so each change into and out of 2D is checked
// with the same expectations.
TEST_F(GraphMouseFixture, EachViewCommandLeavesTheEnabledStatesOfItsView) {
    TFrm_Main& w = Window();
    ConnectedForTest connected(w);
    Fill(2, 1, -3);
    Fill(3, 1, -6);
    Fill(3, 2, -9);
    // The cursors are turned on before the first case, so the switch to E/H has something to turn
    // off, and the later 2D cases show they stay off.
    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton);

    struct Case {
        QAction* item;
        const char* checked;
        const char* down; // "" for every view button up
        bool bars, selectionCleared, cursorsOn, acquisition;
    };
    // Each row gives the command, the one item that must end up checked, the one button that must
    // be down, then whether the bars show, whether the selection is cleared, and whether the
    // cursor commands and the acquisition commands are enabled. Only the Cartesian row keeps the
    // selection.
    const Case cases[] = {
        {w.Mnu_GEH, "Mnu_GEH", "SBtn_EH", true, true, false, false},
        {w.Mnu_G2D, "Mnu_G2D", "SBtn_2D", false, true, true, true},
        {w.Mnu_G3D, "Mnu_G3D", "SBtn_3D", true, true, false, false},
        {w.Mnu_G2D, "Mnu_G2D", "SBtn_2D", false, true, true, true},
        {w.Mnu_Cartesian, "Mnu_Cartesian", "SBtn_Cartesian", false, false, false, false},
        {w.Mnu_G2D, "Mnu_G2D", "SBtn_2D", false, true, true, true},
    };
    for (const Case& c : cases) {
        const std::string view = c.checked;
        // The same selection is made before every case, so the selection check below sees whatever
        // that one view does to it.
        w.Select_Trace(302);
        c.item->trigger();
        EXPECT_EQ(CheckedViewItems(w), QStringList(c.checked)) << view;
        EXPECT_EQ(DownViewButtons(w), QStringList(c.down)) << view;
        for (QWidget* bar :
             {static_cast<QWidget*>(w.ScrH_Graph), static_cast<QWidget*>(w.ScrV_Graph),
              static_cast<QWidget*>(w.Sha_Coin)})
            EXPECT_EQ(bar->isVisible(), c.bars) << view << " " << bar->objectName().toStdString();
        // The selection checked is the one the Select_Trace call makes: it stays only in the
        // Cartesian view, and the delete-plane item follows it.
        EXPECT_EQ(w.Slots[3]->Plans[2].Selected, !c.selectionCleared) << view;
        EXPECT_EQ(w.Mnu_DelSelPlane->isEnabled(), !c.selectionCleared) << view;
        // The cursors are turned off outside the 2D view, and stay off.
        EXPECT_FALSE(w.CursorsShown()) << view;
        EXPECT_FALSE(w.Pan_Cursor->isVisible()) << view;
        EXPECT_EQ(w.Lab_Ant_Col[1][1]->text(), "MSL (dB)") << view;
        const QObject* cursorCommands[] = {w.SBtn_Cursor, w.Mnu_Cursors};
        for (const QObject* command : cursorCommands)
            EXPECT_EQ(command->property("enabled").toBool(), c.cursorsOn)
                << view << " " << command->objectName().toStdString();
        EXPECT_EQ(w.Mnu_Daq->menuAction()->isEnabled(), c.acquisition) << view;
        const QObject* runCommands[] = {w.SBtn_Start, w.Mnu_Start, w.SBtn_Offset,
                                        w.Mnu_Offset, w.Btn_Reset, w.Mnu_Reset};
        for (const QObject* command : runCommands)
            EXPECT_EQ(command->property("enabled").toBool(), c.acquisition)
                << view << " " << command->objectName().toStdString();
        // Row buttons follow their planes in 2D and Cartesian, and are off in E/H and 3D.
        const bool rows = c.item == w.Mnu_G2D || c.item == w.Mnu_Cartesian;
        for (int panel = 1; panel <= 2; ++panel)
            for (int row = 1; row <= 2; ++row)
                EXPECT_EQ(w.SBtn_Ant_View[panel][row]->isEnabled(),
                          rows && !w.Slots[panel + 1]->Plans[row].Empty)
                    << view << " panel " << panel << " row " << row;
        // The group stops being exclusive only in Cartesian, which is what lets a click release
        // the Cartesian button further down.
        EXPECT_EQ(w.ViewButtons->exclusive(), c.item != w.Mnu_Cartesian) << view;
        // A view command draws at once, so no redraw is left pending after it.
        EXPECT_FALSE(w.RedrawNeeded) << view;
        // The file commands stay as they were.
        EXPECT_TRUE(w.SBtn_Open->isEnabled()) << view;
        EXPECT_TRUE(w.Mnu_File->menuAction()->isEnabled()) << view;
    }

    // The same by the buttons.
    QTest::mouseClick(w.SBtn_EH, Qt::LeftButton);
    // The test reads ViewMode as 1 for 2D, 2 for E/H, 3 for 3D (see the 3D test below), 4 for
    // Cartesian and 5 for full screen.
    EXPECT_EQ(w.ViewMode, 2);
    EXPECT_EQ(CheckedViewItems(w), QStringList("Mnu_GEH"));
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    QTest::mouseClick(w.SBtn_Cartesian, Qt::LeftButton);
    EXPECT_EQ(w.ViewMode, 4);
    // A click on the down Cartesian button lets it up and the command presses it again.
    QTest::mouseClick(w.SBtn_Cartesian, Qt::LeftButton);
    EXPECT_EQ(DownViewButtons(w), QStringList("SBtn_Cartesian"));
    QTest::mouseClick(w.SBtn_2D, Qt::LeftButton);
    EXPECT_EQ(w.ViewMode, 1);
    EXPECT_EQ(DownViewButtons(w), QStringList("SBtn_2D"));
    EXPECT_TRUE(w.SBtn_Start->isEnabled());
}

// Calling SetConnected after a view has locked its commands must not unlock them again.
// SetTimerInterval(0) follows each call so the display timer stays stopped during the checks.
TEST_F(GraphMouseFixture, AConnectionKeepsTheLocksOfTheView) {
    TFrm_Main& w = Window();
    w.Mnu_GEH->trigger();
    w.SetConnected(); // as after a reconnection from a failed reading in this view
    w.SetTimerInterval(0);
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    EXPECT_FALSE(w.SBtn_Offset->isEnabled());
    EXPECT_FALSE(w.Btn_Reset->isEnabled());
    EXPECT_FALSE(w.SBtn_Cursor->isEnabled());
    EXPECT_TRUE(w.SBtn_Att_p->isEnabled()) << "the attenuation works in every view";

    // In full screen the file commands are locked too, while the position reset stays usable.
    w.Mnu_FullScreen->trigger();
    w.SetConnected();
    w.SetTimerInterval(0);
    EXPECT_FALSE(w.SBtn_Open->isEnabled());
    EXPECT_FALSE(w.Mnu_File->menuAction()->isEnabled());
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    EXPECT_TRUE(w.Btn_Reset->isEnabled()) << "full screen keeps the position reset";
}

// RedrawGraph draws the plane and ClearView wipes the picture. Triggering the current view again
// may only draw when RedrawNeeded is set, which the checked pixel shows.
TEST_F(GraphMouseFixture, TwoDimensionalViewRedrawsOnlyWhenSomethingChanged) {
    TFrm_Main& w = Window();
    Fill(2, 1, -15);
    w.RedrawGraph();
    w.GraphAnt1->ClearView();
    w.Mnu_G2D->trigger();
    EXPECT_NE(Pixel(190, 190 - 92), QColor(Qt::red)) << "same mode, nothing pending";
    w.RedrawNeeded = true;
    w.Mnu_G2D->trigger();
    EXPECT_EQ(Pixel(190, 190 - 92), QColor(Qt::red));
}

TEST_F(GraphMouseFixture, ThreeDStartDuringTheDrawingIsIgnored) {
    TFrm_Main& w = Window();
    TPlan& e = Fill(2, 1, -5);
    Fill(2, 2, -5);
    bool sawDrawing = false;
    // A zero-delay timer runs inside the event loop that the 3D drawing spins, so this lambda sees
    // the drawing in progress.
    QTimer::singleShot(0, &w, [&] {
        sawDrawing = true;
        ASSERT_TRUE(w.Drawing3D);
        // Starting a 3D view clears the selection (see the cases above), so a selection that
        // survives the second click shows that the second start never ran.
        e.Selected = true;
        QTest::mouseClick(w.SBtn_3D, Qt::LeftButton);
        EXPECT_TRUE(e.Selected) << "the second start did not run";
        EXPECT_TRUE(w.Drawing3D);
        // The graph is busy: no pop-up menu.
        RequestPopUp();
        EXPECT_FALSE(w.PMnu_Main->isVisible());
        // Cancelling ends the drawing, so the trigger below returns with ViewMode 3 and Drawing3D
        // false.
        w.Btn_CancelClick();
    });
    w.Mnu_G3D->trigger();
    EXPECT_TRUE(sawDrawing);
    EXPECT_EQ(w.ViewMode, 3);
    EXPECT_FALSE(w.Drawing3D);
}

TEST_F(GraphMouseFixture, PhasedArrayFolderBringsTheTwoDViewBack) {
    TFrm_Main& w = Window();
    Fill(6, 3, -5);
    w.Mnu_GEH->trigger();
    ASSERT_EQ(w.ViewMode, 2);
    // Tab 2 brings up a folder of another kind, which forces the 2D view with its bars hidden and
    // acquisition enabled again.
    QTest::mouseClick(w.Tab_Ant->TabBar(), Qt::LeftButton, {},
                      w.Tab_Ant->TabBar()->tabRect(2).center());
    EXPECT_EQ(w.ViewMode, 1);
    EXPECT_EQ(CheckedViewItems(w), QStringList("Mnu_G2D"));
    EXPECT_FALSE(w.ScrH_Graph->isVisible());
    EXPECT_TRUE(w.Mnu_Daq->menuAction()->isEnabled());
    // Row 3 is enabled because plane 3 was filled; row 4 is off because it stays empty.
    EXPECT_TRUE(w.SBtn_Ant_View[1][3]->isEnabled());
    EXPECT_FALSE(w.SBtn_Ant_View[1][4]->isEnabled());
}

TEST_F(GraphMouseFixture, CursorsCommandSwitchesTheTableAndThePanel) {
    TFrm_Main& w = Window();
    Fill(2, 1, -6);
    Fill(2, 2, -3).Selected = true;
    w.GraphAnt1->Cursors[1]->Selected = true;
    // Turning the cursors on clears both the plane selection and the cursor selection made above.
    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton);
    EXPECT_TRUE(w.Mnu_Cursors->isChecked());
    EXPECT_TRUE(w.Pan_Cursor->isVisible());
    EXPECT_FALSE(w.Slots[2]->Plans[2].Selected);
    EXPECT_FALSE(w.GraphAnt1->Cursors[1]->Selected);
    const char* cursorHeads[] = {"Curs1 (dB)", "Curs2 (dB)", "MSL (dB)"};
    const char* cursorHints[] = {"Cursor 1 Value Relative to MSL", "Cursor 2 Value Relative to MSL",
                                 "Maximum Signal Level"};
    const QColor cursorColours[] = {ToQColor(clPurple), QColor(0, 0x80, 0), Qt::black};
    for (int panel = 1; panel <= 2; ++panel) {
        for (int c = 1; c <= 3; ++c) {
            QLabel* head = w.Lab_Ant_Col[panel][c];
            EXPECT_EQ(head->text(), cursorHeads[c - 1]);
            EXPECT_EQ(head->toolTip(), cursorHints[c - 1]);
            EXPECT_EQ(head->palette().color(QPalette::WindowText), cursorColours[c - 1]);
        }
    }
    // Both planes are flat, so each cursor reads the same as its MSL: the relative cells show 0.0,
    // and plane 2's MSL column shows its fill level, -3.0.
    EXPECT_EQ(w.Lab_Cur_Data1->text(), "345.0");
    EXPECT_EQ(w.Lab_Cur_Data3->text(), "30.0");
    EXPECT_EQ(Cell(1, 1, 1), "0.0");
    EXPECT_EQ(Cell(1, 2, 3), "-3.0");
    EXPECT_TRUE(ColourNear(PointAt(345, 150), ToQColor(clPurple))) << "cursor 1 is drawn";

    // The menu item toggles the button and runs the same command.
    w.Mnu_Cursors->trigger();
    EXPECT_FALSE(w.SBtn_Cursor->isChecked());
    EXPECT_FALSE(w.Mnu_Cursors->isChecked());
    EXPECT_FALSE(w.Pan_Cursor->isVisible());
    const char* plainHeads[] = {"MSL (dB)", "MSP (°)", "HPBW (°)"};
    const char* plainHints[] = {"Maximum Signal Level", "Maximum Signal Position",
                                "Half-Power Beamwidth"};
    for (int c = 1; c <= 3; ++c) {
        QLabel* head = w.Lab_Ant_Col[2][c];
        EXPECT_EQ(head->text(), QString::fromUtf8(plainHeads[c - 1]));
        EXPECT_EQ(head->toolTip(), plainHints[c - 1]);
        EXPECT_EQ(head->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // With the cursors off, column 1 is MSL again, so plane 1 reads its fill level -6.0, and
    // column 2 is MSP, 0.0 for a flat plane.
    EXPECT_EQ(Cell(1, 1, 1), "-6.0");
    EXPECT_EQ(Cell(1, 2, 2), "0.0");
}

TEST_F(GraphMouseFixture, FullScreenAndBackRestoresTheLayout) {
    TFrm_Main& w = Window();
    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton);
    Fill(2, 1, -6).Selected = true;
    // The layout is taken with the cursor panel shown, so its geometry is part of the round trip.
    const auto before = Layout(w);
    const QSize windowSize = w.size();

    w.Mnu_FullScreen->trigger();
    EXPECT_EQ(w.ViewMode, 5);
    EXPECT_EQ(CheckedViewItems(w), QStringList("Mnu_FullScreen"));
    EXPECT_TRUE(DownViewButtons(w).isEmpty());
    EXPECT_FALSE(w.ViewButtons->exclusive());
    const QWidget* hidden[] = {w.GraphAnt1,  w.ScrH_Graph, w.ScrV_Graph,  w.Sha_Coin,
                               w.Pan_Cursor, w.Tab_Ant,    w.GrpDataFiles};
    for (const QWidget* control : hidden)
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    // Full screen puts the acquisition panel and its displays at fixed rectangles and point sizes,
    // while the window keeps its size.
    EXPECT_EQ(w.Pan_Daq->geometry(), QRect(0, 0, 632, 380));
    EXPECT_EQ(w.Pan_Position->geometry(), QRect(322, 60, 301, 287));
    EXPECT_EQ(w.Lab_AffPosition->geometry(), QRect(28, 30, 180, 93));
    EXPECT_EQ(w.Lab_AffSignal->font().pointSize(), 48);
    EXPECT_EQ(w.Pan_AffSignal->font().pointSize(), 24);
    EXPECT_EQ(w.Btn_Reset->geometry(), QRect(60, 198, 193, 55));
    EXPECT_EQ(w.Sbtn_Att_pp->geometry(), QRect(211, 238, 17, 17));
    EXPECT_EQ(w.size(), windowSize);
    const QObject* disabled[] = {w.SBtn_Open,   w.Sbtn_Info,  w.SBtn_Save,   w.SBtn_Print,
                                 w.SBtn_Cursor, w.SBtn_Start, w.SBtn_Offset, w.Mnu_Cursors};
    for (const QObject* control : disabled)
        EXPECT_FALSE(control->property("enabled").toBool()) << control->objectName().toStdString();
    for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_Daq, w.Mnu_Options, w.Mnu_Help})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(w.Mnu_View->menuAction()->isEnabled()) << "the way back";
    EXPECT_TRUE(w.Slots[2]->Plans[1].Selected) << "full screen keeps the selection";
    EXPECT_TRUE(w.CursorsShown()) << "and the cursors, only hidden";

    // The displays keep being written by the acquisition.
    w.Lab_AffSignal->setText("-12.5");
    // After a reading is written, the enlarged label must still be wide enough for a
    // five-character value such as -30.0.
    EXPECT_GE(w.Lab_AffSignal->width(), w.Lab_AffSignal->fontMetrics().horizontalAdvance("-30.0"));

    w.Mnu_G2D->trigger();
    EXPECT_EQ(w.ViewMode, 1);
    EXPECT_FALSE(w.Mnu_FullScreen->isChecked());
    EXPECT_EQ(Layout(w), before);
    EXPECT_TRUE(w.GraphAnt1->isVisible());
    EXPECT_TRUE(w.Tab_Ant->isVisible());
    EXPECT_TRUE(w.Pan_Cursor->isVisible()) << "the cursors are still on";
    EXPECT_TRUE(w.SBtn_Open->isEnabled());
    EXPECT_TRUE(w.SBtn_Cursor->isEnabled());
    for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_Daq, w.Mnu_Options, w.Mnu_Help})
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();

    // Leaving by the Cartesian view turns the cursors off and keeps the
    // acquisition commands off.
    w.Mnu_FullScreen->trigger();
    w.Mnu_Cartesian->trigger();
    // Leaving full screen by another view restores the acquisition panel's layout all the same.
    EXPECT_EQ(Layout(w).at("Pan_Daq"), before.at("Pan_Daq"));
    EXPECT_FALSE(w.Pan_Cursor->isVisible());
    EXPECT_FALSE(w.Mnu_Daq->menuAction()->isEnabled());
    EXPECT_FALSE(w.SBtn_Cursor->isEnabled());
}

TEST_F(GraphMouseFixture, FullScreenWithLargeFontsFillsTheWindowHeight) {
    // At 120 pixels per inch the window sets LargeFonts to 1. The acquisition panel then fills the
    // window height less 115 pixels, and the attenuation buttons go back to 22 by 22 when the view
    // is left.
    SetScreenPixelsPerInch(120);
    TFrm_Main& w = Window();
    ASSERT_EQ(w.LargeFonts, 1);
    const auto before = Layout(w);
    w.Mnu_FullScreen->trigger();
    EXPECT_EQ(w.Pan_Daq->geometry(), QRect(0, 0, 632, w.height() - 115));
    EXPECT_EQ(w.SBtn_Att_m->geometry(), QRect(91, 238, 17, 17));
    w.Mnu_GEH->trigger();
    EXPECT_EQ(Layout(w), before);
    EXPECT_EQ(w.SBtn_Att_m->geometry(), QRect(26, 91, 22, 22));
}

TEST_F(GraphMouseFixture, BarTogglesHideAndShowTheirBars) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    const QPoint workArea = w.ScrollBox1->mapTo(&w, QPoint(0, 0));

    w.Mnu_ToolBar->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Pan_ToolBar->isVisible());
    EXPECT_FALSE(w.Mnu_ToolBar->isChecked());
    EXPECT_LT(w.ScrollBox1->mapTo(&w, QPoint(0, 0)).y(), workArea.y()) << "the work area moves up";
    w.Mnu_StatusBar->trigger();
    EXPECT_FALSE(w.Pan_Status->isVisible());
    EXPECT_FALSE(w.Mnu_StatusBar->isChecked());
    w.Mnu_StatusBar->trigger();
    EXPECT_TRUE(w.Pan_Status->isVisible());
    EXPECT_TRUE(w.Mnu_StatusBar->isChecked());

    // The menu bar goes with its item and comes back with Escape, tool bar
    // hidden or not, wherever the key is pressed.
    w.Mnu_MenuBar->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Mnu_MenuBar->isChecked());
    for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_View, w.Mnu_Daq, w.Mnu_Options, w.Mnu_Help})
        EXPECT_FALSE(menu->menuAction()->isVisible()) << menu->objectName().toStdString();
    // With both bars hidden, the work area rises by more than the tool bar's height, because it
    // takes the menu bar's place as well.
    EXPECT_LT(w.ScrollBox1->mapTo(&w, QPoint(0, 0)).y(), workArea.y() - w.Pan_ToolBar->height())
        << "the work area takes the menu bar's place too";
    w.Mnu_MenuBar->trigger(); // acts only while checked
    EXPECT_FALSE(w.Mnu_MenuBar->isChecked());
    EXPECT_FALSE(w.Mnu_File->menuAction()->isVisible());

    // The button is enabled so it can take the focus; Escape pressed there brings the menus back
    // but not the tool bar.
    w.Btn_Reset->setEnabled(true);
    QTest::keyClick(w.Btn_Reset, Qt::Key_Escape);
    EXPECT_TRUE(w.Mnu_MenuBar->isChecked());
    for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_View, w.Mnu_Daq, w.Mnu_Options, w.Mnu_Help})
        EXPECT_TRUE(menu->menuAction()->isVisible()) << menu->objectName().toStdString();
    EXPECT_FALSE(w.Pan_ToolBar->isVisible()) << "Escape brings only the menus";

    w.Mnu_ToolBar->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Pan_ToolBar->isVisible());
    EXPECT_EQ(w.ScrollBox1->mapTo(&w, QPoint(0, 0)), workArea);
}

TEST_F(GraphMouseFixture, ScrollBarsTurnTheEHViewAtOnceAndTheThreeDViewAtTheEnd) {
    TFrm_Main& w = Window();
    Fill(2, 1, -5);
    Fill(2, 2, -10);
    w.Mnu_GEH->trigger();
    const QImage eh = w.GraphAnt1->Bitmap.copy();
    w.ScrV_Graph->setValue(80);
    // The vertical bar sets only the elevation; the azimuth keeps its earlier 45.
    EXPECT_FLOAT_EQ(w.GraphAnt1->Elevation, 80.0f);
    EXPECT_FLOAT_EQ(w.GraphAnt1->Azimuth, 45.0f);
    EXPECT_NE(w.GraphAnt1->Bitmap, eh) << "the E/H view turns at once";

    w.Mnu_G3D->trigger();
    const QImage surface = w.GraphAnt1->Bitmap.copy();
    w.ScrH_Graph->setValue(100);
    EXPECT_FLOAT_EQ(w.GraphAnt1->Azimuth, 100.0f);
    EXPECT_EQ(w.GraphAnt1->Bitmap, surface) << "the 3D view waits for the end of the scroll";
    // One step by the bar's right arrow, then the button let go.
    QTest::mouseClick(w.ScrH_Graph, Qt::LeftButton, {},
                      QPoint(w.ScrH_Graph->width() - 4, w.ScrH_Graph->height() / 2));
    EXPECT_EQ(w.ScrH_Graph->value(), 101);
    // The arrow click changes the value at once, but the 3D drawing goes through the event loop,
    // so the picture only changes after processEvents.
    EXPECT_EQ(w.GraphAnt1->Bitmap, surface);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w.GraphAnt1->Azimuth, 101.0f);
    EXPECT_NE(w.GraphAnt1->Bitmap, surface);
    EXPECT_EQ(w.ScrV_Graph->value(), 80) << "each bar keeps its own angle";
}
