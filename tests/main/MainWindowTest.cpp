/*
 * Tests the main window as first shown, before any connection: its title, its menu bar, each
 * command's caption, enabled and checked state, the order of the File menu, the tool bar buttons,
 * the named controls of the work area, and the seven slots with their default file names. Each
 * expected-state table is looked up by object name, so a renamed object fails with its name in the
 * message.
 */
#include "MainWindowFixture.h"

#include "graph/Tkwgant.h"
#include "main/TabControl.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// One expected menu command: its object name, its caption (with & before the accelerator letter),
// and whether it starts enabled and checked.
struct ItemState {
    const char* name;
    const char* caption;
    bool enabled;
    bool checked;
};

} // namespace

TEST_F(MainWindowFixture, OpensTitledWithEnglishMenus) {
    TFrm_Main& w = Window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "ORBITSCAN");

    QStringList menuTitles;
    // The menu bar's actions are its top-level menus, in order.
    for (QAction* a : w.menuBar()->actions())
        menuTitles << a->text();
    EXPECT_EQ(menuTitles,
              QStringList({"&File", "E&dit", "&View", "&Acquisition", "&Options", "&Help"}));

    // The commands of a run (Disconnect, Start, Stop, Set Plotting Start, Reset, Mnu_Store) start
    // disabled while Connect is enabled; 2D, Menu Bar, Tool Bar and Status Bar start checked.
    const ItemState items[] = {
        {"Mnu_Open", "&Open...", true, false},
        {"Mnu_Close", "Clos&e", true, false},
        {"Mnu_CloseAll", "&Close All", true, false},
        {"Mnu_Save", "&Save", true, false},
        {"Mnu_SaveAs", "Save &As...", true, false},
        {"Mnu_SaveAll", "Sa&ve All", true, false},
        {"Mnu_Export", "Expo&rt...", true, false},
        {"Mnu_Import", "I&mport...", true, false},
        {"Mnu_Info", "Summary &Info...", true, false},
        {"Mnu_PSet", "Pa&ge Setup...", true, false},
        {"Mnu_Print", "&Print...", true, false},
        {"Mnu_PrintPdf", "Print to P&DF...", true, false},
        {"Mnu_PrintSetup", "Pri&nt Setup...", true, false},
        {"Mnu_Exit", "E&xit", true, false},
        {"Mnu_DelSelPlane", "&Delete", false, false},
        {"Mnu_ChangeSelColor", "Change Color...", false, false},
        {"Mnu_G2D", "&2D", true, true},
        {"Mnu_GEH", "&EH", true, false},
        {"Mnu_G3D", "&3D", true, false},
        {"Mnu_Cartesian", "C&artesian", true, false},
        {"Mnu_FullScreen", "&Full Screen Input Data", true, false},
        {"Mnu_Cursors", "&Cursors", true, false},
        {"Mnu_MenuBar", "&Menu Bar", true, true},
        {"Mnu_ToolBar", "&Tool Bar", true, true},
        {"Mnu_StatusBar", "Stat&us Bar", true, true},
        {"Mnu_Connect", "&Connect...", true, false},
        {"Mnu_Disconnect", "&Disconnect", false, false},
        {"Mnu_Start", "&Start", false, false},
        {"Mnu_Stop", "S&top", false, false},
        {"Mnu_Offset", "Set &Plotting Start", false, false},
        {"Mnu_Reset", "&Reset Antenna Position Display", false, false},
        {"Mnu_Store", "Stor&e Last Acquisition...", false, false},
        {"Mnu_SetMax", "Set &MSL Position...", true, false},
        {"Mnu_Set3dB", "Set &Cursors at -3dB", true, false},
        {"Mnu_Preferences", "&Preferences...", true, false},
        {"Mnu_CommPort", "C&ommunication Port...", true, false},
        {"mnu_ChooseColor", "Colors...", true, false},
        {"Mnu_Contents", "&Contents", true, false},
        {"Mnu_Search", "&Search For Help On...", true, false},
        {"Mnu_About", "&About...", true, false},
        {"Mnu_Store2", "Stor&e Last Acquisition...", true, false},
        // Hidden, and so disabled, until a plane is selected: the 2D view
        // command of the first showing clears the selection.
        {"Mnu_Delete2", "&Delete", false, false},
        {"Mnu_SetMax2", "Set &MSL Position...", false, false},
        {"Mnu_Color2", "Change Color...", false, false},
    };
    // ASSERT_NE stops the test at the first missing name, because the checks after it dereference
    // the pointer.
    for (const ItemState& item : items) {
        auto* action = w.findChild<QAction*>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        EXPECT_EQ(action->isChecked(), item.checked) << item.name;
    }
    // Delete is bound to the Delete key.
    EXPECT_EQ(w.Mnu_DelSelPlane->shortcut(), QKeySequence(Qt::Key_Delete));
    // The three popup copies stay hidden as well as disabled.
    for (const QAction* item : {w.Mnu_Delete2, w.Mnu_SetMax2, w.Mnu_Color2})
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();

    // Separators are recorded as "-" so the expected list captures the menu's grouping.
    QStringList fileItems;
    for (QAction* a : w.Mnu_File->actions())
        fileItems << (a->isSeparator() ? QString("-") : a->objectName());
    // Four items named File00 to File03 close the menu after the last separator.
    EXPECT_EQ(fileItems, QStringList({"Mnu_Open",
                                      "Mnu_Close",
                                      "Mnu_CloseAll",
                                      "Mnu_Save",
                                      "Mnu_SaveAs",
                                      "Mnu_SaveAll",
                                      "Mnu_Export",
                                      "Mnu_Import",
                                      "-",
                                      "Mnu_Info",
                                      "-",
                                      "Mnu_PSet",
                                      "Mnu_Print",
                                      "Mnu_PrintPdf",
                                      "Mnu_SavePicture",
                                      "Mnu_PrintSetup",
                                      "-",
                                      "Mnu_Exit",
                                      "-",
                                      "File00",
                                      "File01",
                                      "File02",
                                      "File03"}));
}

TEST_F(MainWindowFixture, ToolBarButtonsHaveHintsGroupsAndStartStates) {
    TFrm_Main& w = Window();
    // One expected tool button: its hint, whether it starts enabled, whether it can stay pressed,
    // and whether it starts pressed.
    const struct {
        const char* name;
        const char* hint;
        bool enabled;
        bool checkable;
        bool down;
    } buttons[] = {
        {"SBtn_Open", "Open", true, false, false},
        {"Sbtn_Info", "Summary Info", true, false, false},
        {"SBtn_Save", "Save", true, false, false},
        {"SBtn_Print", "Print", true, false, false},
        {"SBtn_2D", "2D View", true, true, true},
        {"SBtn_EH", "EH View", true, true, false},
        {"SBtn_3D", "3D View", true, true, false},
        {"SBtn_Cartesian", "Cartesian View", true, true, false},
        {"SBtn_Cursor", "View Cursors", true, true, false},
        {"SBtn_Offset", "Set Plotting Start", false, true, false},
        {"SBtn_Start", "Start Acquisition", false, false, false},
        {"SBtn_Stop", "Stop Acquisition", false, false, false},
    };
    for (const auto& b : buttons) {
        auto* button = w.findChild<QToolButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.hint)) << b.name;
        EXPECT_EQ(button->isEnabled(), b.enabled) << b.name;
        EXPECT_EQ(button->isCheckable(), b.checkable) << b.name;
        EXPECT_EQ(button->isChecked(), b.down) << b.name;
        // Every tool button in the table is 25 by 25 pixels.
        EXPECT_EQ(button->size(), QSize(25, 25)) << b.name;
    }
    // The four view buttons form one group: pressing one releases the other.
    w.SBtn_EH->click();
    EXPECT_TRUE(w.SBtn_EH->isChecked());
    // Clicking EH unchecks 2D, which started checked.
    EXPECT_FALSE(w.SBtn_2D->isChecked());
}

TEST_F(MainWindowFixture, WorkAreaHoldsTheNamedControls) {
    TFrm_Main& w = Window();
    // The controls of the row grids carry numbered object names; the last cell of each grid is
    // listed, as in Lab_Ant1_Data8_3 and SBtn_Ant2_View8.
    const char* names[] = {
        "ScrollBox1",      "GraphAnt1",        "ScrH_Graph",     "ScrV_Graph",   "Sha_Coin",
        "Btn_Cancel",      "Pan_Daq",          "Pan_Signal",     "Pan_Position", "Lab_AffSignal",
        "Pan_Attenu",      "Sbtn_Att_pp",      "Btn_Reset",      "Pan_Cursor",   "Lab_Cur_Data3",
        "GrpDataFiles",    "Tab_Ant",          "Pan_Ant1",       "Pan_Ant2",     "Lab_Ant2_Col3",
        "SBtn_Ant2_View8", "Lab_Ant1_Data8_3", "Ima_Connect",    "Ima_Korwave",  "Pan_ToolBar",
        "Pan_Status",      "PMnu_Main",        "Timer_Affichage"};
    for (const char* name : names)
        EXPECT_NE(w.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    // The scroll bars, the corner shape, Cancel and the cursor panel all start hidden.
    const QWidget* hiddenAtStart[] = {w.ScrH_Graph, w.ScrV_Graph, w.Sha_Coin, w.Btn_Cancel,
                                      w.Pan_Cursor};
    for (const QWidget* hidden : hiddenAtStart)
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The tab control has four tabs, and the first one is selected at start.
    EXPECT_EQ(w.Tab_Ant->TabCount(), 4);
    EXPECT_EQ(w.Tab_Ant->TabIndex(), 0);
    EXPECT_EQ(w.Pan_Attenu->text(), "0");
    EXPECT_EQ(w.Lab_Ant1->text(), "anten1.ant");
    EXPECT_EQ(w.Lab_Ant2->text(), "anten2.ant");
    // The label and button grids are indexed from 1, so [1][1] is the first row or column of the
    // first panel.
    EXPECT_EQ(w.Lab_Ant_Col[1][1]->text(), "MSL (dB)");
    EXPECT_EQ(w.SBtn_Ant_View[1][1]->text(), "E");
    EXPECT_EQ(w.SBtn_Ant_View[2][2]->text(), "H");
    EXPECT_EQ(w.GrpDataFiles->title(), "Data Files");
}

TEST_F(MainWindowFixture, SevenEmptySlotsWithDefaultNamesInTheDocumentsFolder) {
    TFrm_Main& w = Window();
    // Slot n gets Documents/Anten(n - 1).ant, so slot 1 is Anten0.ant and slot 3 is Anten2.ant;
    // every slot starts empty, untitled and unmodified.
    for (int slot = 1; slot <= 7; ++slot) {
        const TAntenna* a = w.Slots[slot];
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->FileName,
                  QDir(home.Documents()).filePath(QString("Anten%1.ant").arg(slot - 1)));
        EXPECT_TRUE(a->Empty);
        EXPECT_TRUE(a->Untitled);
        EXPECT_FALSE(a->Modified);
    }
    // Slot 1's first plane starts visible and white, with its MSL at -30 dB.
    EXPECT_TRUE(w.Slots[1]->Plans[1].Visible);
    EXPECT_EQ(w.Slots[1]->Plans[1].MSL, -30.0f);
    EXPECT_EQ(w.Slots[1]->Plans[1].Color, clWhite);
    EXPECT_EQ(w.Slots[2]->Plans[2].Color, clBlue);
    // Slot 2 (folder 1) is selected at start, and view mode 1 is the one that starts active.
    EXPECT_EQ(w.SelectedSlot, 2);
    EXPECT_EQ(w.ViewMode, 1);
    // Both the antenna folder and the browse folder default to the user's Documents folder.
    EXPECT_EQ(Param.AntennaDir, home.Documents());
    EXPECT_EQ(Param.BrowseDir, Param.AntennaDir);
    // The help file path is built in the program folder.
    EXPECT_EQ(w.HelpFile, QDir(programFolder.path()).filePath("AAHelp0.HLP"));
}
