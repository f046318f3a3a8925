/*
 * Checks the main window's geometry pixel by pixel at 96 and 120 pixels per inch, and how the
 * window width, the tab's panel heights and the panels' visibility follow from the data labels and
 * the selected tab. Right and Bottom give a widget's far edges in its parent's coordinates, and
 * most expected values are chained from those edges rather than written as absolute numbers.
 */
#include "MainWindowFixture.h"

#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"
#include "main/TabControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

// x + width is the first pixel column past the widget.
int Right(const QWidget* w) {
    return w->x() + w->width();
}
int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

} // namespace

TEST_F(MainWindowFixture, NormalFontsLayout) {
    // At 96 pixels per inch the window uses normal fonts (LargeFonts 0).
    SetScreenPixelsPerInch(96);
    TFrm_Main& w = Window();
    EXPECT_EQ(w.LargeFonts, 0);
    EXPECT_EQ(w.GraphAnt1->geometry(), QRect(0, 0, 380, 380));
    EXPECT_EQ(w.GraphAnt1->Bitmap.size(), QSize(380, 380));

    // Data label column 3 ends at 168 + 43 = 211; the attenuation buttons at 73 + 17 = 90.
    EXPECT_EQ(Right(w.Lab_Ant_Data[1][1][3]), 211);
    EXPECT_EQ(w.Pan_Daq->geometry(), QRect(383, 0, 243, 100));
    EXPECT_EQ(w.Pan_Signal->geometry(), QRect(0, 3, 112, 97)); // (243 - 20) / 2 = 111.5 -> 112
    EXPECT_EQ(w.Pan_Position->geometry(), QRect(130, 3, 112, 97));

    // Two-plane tab: rows 1 and 2 shown, lower panel 46 pixels under the upper one.
    EXPECT_EQ(w.Pan_Ant1->y(), 20);
    // With n rows shown the panel is 32 + (n - 1) * 20 + 17 + 5 high: n = 2 here gives 74, and the
    // eight-row tab below gives 214.
    EXPECT_EQ(w.Pan_Ant1->height(), 32 + 20 + 17 + 5);
    EXPECT_EQ(w.Pan_Ant2->y(), Bottom(w.Pan_Ant1) + 46);
    // The tab is 17 pixels wider than the right edge of data column 3: 211 + 17 = 228.
    EXPECT_EQ(w.Tab_Ant->geometry(), QRect(7, 15, 211 + 17, Bottom(w.Pan_Ant2) + 4));
    EXPECT_EQ(w.GrpDataFiles->x(), w.Pan_Daq->x());
    EXPECT_EQ(w.GrpDataFiles->width(), w.Pan_Daq->width());
    EXPECT_EQ(w.GrpDataFiles->height(), Bottom(w.Tab_Ant) + 10);
    EXPECT_EQ(w.Pan_Cursor->y(), Bottom(w.GrpDataFiles) + 6);
    // The cursor panel is sized to end exactly at its last label.
    EXPECT_EQ(w.Pan_Cursor->size(), QSize(Right(w.Lab_Cur_Data3), Bottom(w.Lab_Cur_Data3)));

    // The acquisition panel ends at 626, past 623: the window is 626 + 17 wide.
    EXPECT_EQ(w.size(), QSize(643, 490));
    EXPECT_EQ(w.pos(), QPoint(0, 0));
}

TEST_F(MainWindowFixture, LargeFontsLayout) {
    // At 120 pixels per inch the window switches to large fonts (LargeFonts 1) and every size
    // below grows.
    SetScreenPixelsPerInch(120);
    TFrm_Main& w = Window();
    EXPECT_EQ(w.LargeFonts, 1);
    EXPECT_EQ(w.GraphAnt1->geometry(), QRect(0, 0, 476, 476));
    EXPECT_EQ(w.Sbtn_Att_pp->geometry(), QRect(113, 91, 21, 22));
    // The acquisition panel ends 10 pixels below the attenuation button: 91 + 22 + 10 = 123.
    EXPECT_EQ(w.Pan_Daq->height(), 91 + 22 + 10);
    EXPECT_EQ(w.Tab_Ant->width(), Right(w.Lab_Ant_Data[1][1][3]) + 21);
    EXPECT_EQ(w.GrpDataFiles->height(), Bottom(w.Tab_Ant) + 28);
    EXPECT_EQ(w.Pan_Cursor->y(), Bottom(w.GrpDataFiles) + 16);
    // The window is 125 pixels taller than the graph: 476 + 125 = 601.
    EXPECT_EQ(w.height(), 476 + 125);
    // The logo is 27 pixels narrower and 6 higher, the indicator 8 narrower and 6 higher.
    EXPECT_EQ(w.Ima_Korwave->size(), QSize(120 - 27, 22 + 6));
    EXPECT_EQ(w.Ima_Connect->size(), QSize(31 - 8, 13 + 6));
}

TEST_F(MainWindowFixture, NarrowPanelGivesTheMinimumWindowWidth) {
    TFrm_Main& w = Window();
    // Moving column 3 so it ends at 143 narrows the tab, so the acquisition panel no longer
    // reaches 623 and the window falls back to its minimum width of 640.
    w.Lab_Ant_Data[1][1][3]->setGeometry(100, 32, 43, 17);
    // The layout is redone here so it picks up the moved label.
    w.PositionnerControles();
    EXPECT_LT(Right(w.Pan_Daq), 623);
    EXPECT_EQ(w.width(), 640);
}

TEST_F(MainWindowFixture, PhasedArrayTabShowsEightRowsAndHidesTheLowerPanel) {
    TFrm_Main& w = Window();
    // Slot 6 opens the third tab (index 2), which shows eight pattern rows in a single panel.
    w.SelectAntenne(6);
    EXPECT_EQ(w.Tab_Ant->TabIndex(), 2);
    EXPECT_FALSE(w.Pan_Ant2->isVisible());
    EXPECT_TRUE(w.SBtn_Ant_View[1][8]->isVisible());
    EXPECT_EQ(w.SBtn_Ant_View[1][1]->text(), "1");
    EXPECT_EQ(w.SBtn_Ant_View[1][3]->toolTip(), "View Pattern 3");
    EXPECT_EQ(w.Pan_Ant1->height(), 32 + 7 * 20 + 17 + 5);
    EXPECT_EQ(w.Tab_Ant->height(), Bottom(w.Pan_Ant1) + 4);
    EXPECT_EQ(w.Lab_Ant1->text(), "anten5.ant");
    // The EH and 3D views are off for this tab.
    EXPECT_FALSE(w.SBtn_EH->isEnabled());
    EXPECT_FALSE(w.Mnu_G3D->isEnabled());

    // The modified flag is read when the slot is selected, and shows as a "(Modified)" suffix on
    // the folder label.
    w.Slots[4]->Modified = true;
    w.SelectAntenne(4);
    EXPECT_TRUE(w.Pan_Ant2->isVisible());
    EXPECT_TRUE(w.SBtn_EH->isEnabled());
    EXPECT_EQ(w.Lab_Ant1->text(), "anten3.ant (Modified)");
}
