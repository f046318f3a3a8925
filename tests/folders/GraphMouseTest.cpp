#include "../support/WaitUntil.h"
#include "GraphMouseFixture.h"

#include "connect/Connect.h"
#include "main/TabControl.h"
#include "platform/Textes.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

TEST_F(GraphMouseFixture, PlaneDraggedThirtyDegreesTurnsItsLevelsAndItsMaximum) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(4, 1, 0); // folder 3, on the tab not shown, peak at 0 degrees
    float before[AngleCount];
    std::copy(std::begin(e.Data), std::end(e.Data), before);
    w.RedrawGraph();

    // Picked on its trace at 10 degrees (-1 dB), dragged round to 40 degrees.
    Press(PointAt(10, TraceRadius(-1)));
    EXPECT_TRUE(e.Selected);
    EXPECT_TRUE(w.PlaneDragging);
    EXPECT_EQ(w.SelectedSlot, 4);
    EXPECT_EQ(w.Tab_Ant->TabIndex(), 1) << "the plane's folder is shown";
    for (int angle = 13; angle <= 40; angle += 3)
        Move(PointAt(angle, 170));
    Release(PointAt(40, 170));
    EXPECT_FALSE(w.PlaneDragging);

    for (int k = 0; k < AngleCount; ++k)
        ASSERT_EQ(e.Data[(k + 30) % AngleCount], before[k]) << k;
    EXPECT_EQ(e.MSP, 30);
    EXPECT_EQ(e.HalfPower1, 60.0f);
    EXPECT_EQ(e.HalfPower2, 0.0f);
    EXPECT_FLOAT_EQ(e.MSL, 0.0f);
    EXPECT_TRUE(w.Slots[4]->Modified);
    EXPECT_EQ(w.Lab_Ant1->text(), "anten3.ant " + Text(370));
    EXPECT_EQ(Cell(1, 1, 2), "30.0") << "the table shows the new MSP";
    // The trace is drawn where it turned to: the peak (radius 184) at 30 degrees.
    EXPECT_TRUE(ColourNear(PointAt(30, TraceRadius(0)), ToQColor(e.Color)));
    EXPECT_FALSE(ColourNear(PointAt(0, TraceRadius(0)), ToQColor(e.Color)));
}

TEST_F(GraphMouseFixture, PlaneTurnsByWholeDegreesOfTheDrag) {
    TFrm_Main& w = Window();
    const struct {
        int from;
        double to;
        int msp; // of a plane whose maximum was at 100
    } cases[] = {
        {100, 100.4, 100}, // less than a degree: no turn
        {100, 101, 101},   {100, 99, 99},
        {100, 170, 170},   {1, 359, 98}, // across 0: a turn of -359, that is -2 modulo 360
        {359, 2, 103},
    };
    for (const auto& c : cases) {
        TPlan& p = FillLobe(2, 1, 100);
        w.RedrawGraph();
        const float level = p.Data[c.from];
        Press(PointAt(c.from, TraceRadius(level)));
        ASSERT_TRUE(p.Selected) << c.from;
        Move(PointAt(c.to, 175));
        Release(PointAt(c.to, 175));
        EXPECT_EQ(p.MSP, c.msp) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(p.Data[c.msp], 0.0f) << c.from << " to " << c.to;
    }
}

TEST_F(GraphMouseFixture, DraggedCursorShowsItsAngleAndTheLevelsThere) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(2, 1, 0);
    TPlan& circle = Fill(2, 2, -5); // a trace right under the click
    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton);
    ASSERT_TRUE(w.CursorsShown());

    // Cursor 1 is at 345: a click at 347 on the circle's trace takes the cursor.
    Press(PointAt(347, TraceRadius(-5)));
    EXPECT_TRUE(w.CursorDragging);
    EXPECT_FALSE(w.PlaneDragging);
    EXPECT_FALSE(circle.Selected);
    EXPECT_EQ(w.DraggedCursor, 1);
    EXPECT_TRUE(w.GraphAnt1->Cursors[1]->Selected);

    Move(PointAt(320, 120));
    Move(PointAt(300, 120));
    EXPECT_FLOAT_EQ(w.GraphAnt1->Cursors[1]->Angle, 300.0f);
    EXPECT_EQ(w.Lab_Cur_Data1->text(), "300.0");
    EXPECT_EQ(w.Lab_Cur_Data3->text(), "75.0"); // 15 - 300 across 0
    EXPECT_EQ(Cell(1, 1, 1), "-6.0") << "E plane 60 degrees off its peak";
    EXPECT_EQ(Cell(1, 2, 1), "0.0") << "the circle is at its MSL everywhere";
    EXPECT_EQ(Cell(1, 1, 2), "-1.5") << "cursor 2 at 15 keeps its column";
    EXPECT_EQ(e.MSP, 0) << "no plane moved";
    // The cursor is drawn where it went, two pixels wide while marked.
    EXPECT_TRUE(ColourNear(PointAt(300, 150), ToQColor(clPurple)));

    Release(PointAt(300, 120));
    EXPECT_FALSE(w.CursorDragging);
    EXPECT_TRUE(w.GraphAnt1->Cursors[1]->Selected) << "the mark stays until the next click";
    Click(PointAt(200, 30));
    EXPECT_FALSE(w.GraphAnt1->Cursors[1]->Selected);
    EXPECT_FLOAT_EQ(w.GraphAnt1->Cursors[1]->Angle, 300.0f);
}

TEST_F(GraphMouseFixture, ClicksThatChangeNothing) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(2, 1, 0);
    TPlan& hidden = Fill(3, 1, -5, false);
    w.RedrawGraph();
    const QPoint onE = PointAt(0, TraceRadius(0));

    // The right button neither selects nor drags.
    Press(onE, Qt::RightButton);
    Move(PointAt(20, 170));
    Release(PointAt(20, 170), Qt::RightButton);
    EXPECT_FALSE(e.Selected);
    EXPECT_EQ(e.MSP, 0);

    // A hidden plane cannot be picked.
    Click(PointAt(90, TraceRadius(-5)));
    EXPECT_FALSE(hidden.Selected);
    EXPECT_EQ(w.SelectedSlot, 2);

    // Outside the 2D view a left click does nothing.
    for (QAction* view : {w.Mnu_GEH, w.Mnu_G3D, w.Mnu_Cartesian}) {
        view->trigger();
        Press(onE);
        Move(PointAt(20, 170));
        Release(PointAt(20, 170));
        EXPECT_FALSE(e.Selected) << view->objectName().toStdString();
        EXPECT_EQ(e.MSP, 0) << view->objectName().toStdString();
    }
    EXPECT_FALSE(w.Slots[2]->Modified);
}

TEST_F(GraphMouseFixture, ADragEndsWithItsView) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(2, 1, 0);
    w.RedrawGraph();
    Press(PointAt(0, TraceRadius(0)));
    ASSERT_TRUE(w.PlaneDragging);
    // The view changes by the keyboard while the button is held: the plane,
    // still selected in the Cartesian view, no longer turns.
    w.Mnu_Cartesian->trigger();
    EXPECT_TRUE(e.Selected);
    EXPECT_FALSE(w.PlaneDragging);
    Move(PointAt(40, 170));
    EXPECT_EQ(e.MSP, 0);
    EXPECT_FALSE(w.Slots[2]->Modified);
}

TEST_F(GraphMouseFixture, ArmedPlottingStartTakesTheClickInAnyView) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(2, 1, 0);
    w.RedrawGraph();
    w.Mnu_GEH->trigger();
    w.SBtn_Offset->setEnabled(true);
    QTest::mouseClick(w.SBtn_Offset, Qt::LeftButton);
    ASSERT_TRUE(w.SBtn_Offset->isChecked());
    Click(PointAt(90, 100));
    EXPECT_EQ(w.Acquisition.Offset, 90);
    EXPECT_FALSE(w.SBtn_Offset->isChecked());
    EXPECT_FALSE(w.Mnu_Offset->isChecked());

    // In the 2D view the armed click on a trace sets the offset and nothing else.
    w.Mnu_G2D->trigger();
    QTest::mouseClick(w.SBtn_Offset, Qt::LeftButton);
    Click(PointAt(0, TraceRadius(0)));
    EXPECT_EQ(w.Acquisition.Offset, 0) << "the click at 0 sets no offset";
    EXPECT_FALSE(e.Selected);
    EXPECT_FALSE(w.PlaneDragging);
    EXPECT_FALSE(w.SBtn_Offset->isChecked());
}

TEST_F(GraphMouseFixture, PopUpMenuOffersWhatTheSelectionAndTheAcquisitionAllow) {
    TFrm_Main& w = Window();
    FillLobe(2, 1, 0);
    w.RedrawGraph();
    const auto shown = [&] {
        QStringList names;
        for (QAction* item : w.PMnu_Main->actions())
            if (item->isVisible())
                names << item->objectName();
        return names;
    };

    RequestPopUp();
    EXPECT_FALSE(w.PMnu_Main->isVisible()) << "nothing to offer: no menu";

    Click(PointAt(0, TraceRadius(0)));
    RequestPopUp();
    EXPECT_TRUE(w.PMnu_Main->isVisible());
    EXPECT_EQ(shown(), QStringList({"Mnu_Delete2", "Mnu_SetMax2", "Mnu_Color2"}));
    w.PMnu_Main->hide();

    TPlan& live = Fill(1, 1, -4);
    Click(PointAt(0, TraceRadius(-4)));
    ASSERT_TRUE(live.Selected);
    RequestPopUp();
    EXPECT_EQ(shown(), QStringList({"Mnu_Store2", "Mnu_Delete2", "Mnu_SetMax2"}))
        << "the acquisition trace keeps its colour";
    w.PMnu_Main->hide();
}

TEST_F(GraphMouseFixture, DeleteEmptiesTheSelectedPlaneAndMarksItsFolder) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick(); // the Delete key goes to the main window
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, HangBoundMs));
    TPlan& e = FillLobe(3, 2, 0);
    TPlan& other = Fill(2, 1, -10);
    w.RedrawGraph();
    Click(PointAt(0, TraceRadius(0)));
    ASSERT_TRUE(e.Selected);
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_TRUE(e.Empty);
    EXPECT_FALSE(e.Selected);
    EXPECT_FALSE(e.Visible);
    EXPECT_TRUE(w.Slots[3]->Modified);
    EXPECT_EQ(w.Lab_Ant2->text(), "anten2.ant " + Text(370));
    EXPECT_EQ(Cell(2, 2, 1), "");
    EXPECT_FALSE(w.SBtn_Ant_View[2][2]->isEnabled());
    EXPECT_FALSE(w.Mnu_DelSelPlane->isEnabled());
    EXPECT_FALSE(ColourNear(PointAt(0, TraceRadius(0)), ToQColor(e.Color)));
    EXPECT_FALSE(other.Empty);

    // Nothing selected: nothing deleted.
    w.Mnu_Delete2->trigger();
    EXPECT_FALSE(other.Empty);
    EXPECT_FALSE(w.Slots[2]->Modified);

    // In full screen the Edit menu is off, its Delete key too.
    Click(PointAt(0, TraceRadius(-10)));
    ASSERT_TRUE(other.Selected);
    w.Mnu_FullScreen->trigger();
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_FALSE(other.Empty);
}

TEST_F(GraphMouseFixture, OptionsMenuOffersSetMslAndSetCursorsBySelection) {
    TFrm_Main& w = Window();
    FillLobe(2, 1, 0);
    w.RedrawGraph();
    const auto opening = [&] { emit w.Mnu_Options->aboutToShow(); };

    opening();
    EXPECT_FALSE(w.Mnu_SetMax->isEnabled());
    EXPECT_FALSE(w.Mnu_Set3dB->isEnabled());

    Click(PointAt(0, TraceRadius(0)));
    opening();
    EXPECT_TRUE(w.Mnu_SetMax->isEnabled());
    EXPECT_FALSE(w.Mnu_Set3dB->isEnabled()) << "only while the cursors are shown";

    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton); // the cursor command clears the selection
    Click(PointAt(0, TraceRadius(0)));
    opening();
    EXPECT_TRUE(w.Mnu_SetMax->isEnabled());
    EXPECT_TRUE(w.Mnu_Set3dB->isEnabled());
}

TEST_F(GraphMouseFixture, SetCursorsAtMinusThreeDbPutsThemOnTheHalfPowerAngles) {
    TFrm_Main& w = Window();
    TPlan& e = FillLobe(2, 1, 100);
    e.HalfPower1 = 130.6f;
    e.HalfPower2 = 70.0f;
    QTest::mouseClick(w.SBtn_Cursor, Qt::LeftButton);

    // Nothing selected: nothing changes, not even the menu check.
    w.Mnu_Cursors->setChecked(false);
    w.Mnu_Set3dB->trigger();
    EXPECT_FALSE(w.Mnu_Cursors->isChecked());
    EXPECT_FLOAT_EQ(w.GraphAnt1->Cursors[1]->Angle, 345.0f);
    w.Mnu_Cursors->setChecked(true);

    w.RedrawGraph();
    Click(PointAt(15, TraceRadius(e.Data[15]))); // cursor 2 is at 15: the click takes it
    ASSERT_TRUE(w.GraphAnt1->Cursors[2]->Selected);
    Click(PointAt(100, TraceRadius(0)));
    ASSERT_TRUE(e.Selected);
    w.GraphAnt1->Cursors[2]->Selected = true;

    w.Mnu_Set3dB->trigger();
    EXPECT_TRUE(w.Mnu_Cursors->isChecked());
    EXPECT_FALSE(e.Selected);
    EXPECT_FLOAT_EQ(w.GraphAnt1->Cursors[1]->Angle, 130.6f);
    EXPECT_FLOAT_EQ(w.GraphAnt1->Cursors[2]->Angle, 70.0f);
    EXPECT_FALSE(w.GraphAnt1->Cursors[1]->Selected);
    EXPECT_FALSE(w.GraphAnt1->Cursors[2]->Selected);
    EXPECT_EQ(w.Lab_Cur_Data1->text(), "130.6");
    EXPECT_EQ(w.Lab_Cur_Data2->text(), "70.0");
    EXPECT_EQ(w.Lab_Cur_Data3->text(), "60.6");
    EXPECT_EQ(Cell(1, 1, 1), "-3.1"); // between -3.0 at 130 and -3.1 at 131
    EXPECT_EQ(Cell(1, 1, 2), "-3.0");
    EXPECT_TRUE(ColourNear(PointAt(130.6, 150), ToQColor(clPurple)));
}
