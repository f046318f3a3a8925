#include "FolderFixture.h"

#include <QAction>

TEST_F(FolderFixture, AntennaAngleUnderAPoint) {
    TFrm_Main& w = Window();
    struct Case {
        TZeroAt zeroAt;
        int dx, dy;
        int angle;
    };
    const Case cases[] = {
        {cTop, 0, -50, 0},    {cTop, -50, 0, 90}, {cTop, 0, 50, 180}, {cTop, 50, 0, 270},
        {cTop, -30, -30, 45}, {cTop, 0, 0, 0},    {cRight, 50, 0, 0}, {cRight, 0, -50, 90},
        {cTop, 1, -200, 0}, // just right of the top rounds to 0, never 360
    };
    for (const Case& c : cases) {
        w.GraphAnt1->SetZeroAt(c.zeroAt);
        EXPECT_EQ(w.AntennaAngleAt(190 + c.dx, 190 + c.dy), c.angle)
            << c.dx << "," << c.dy << " zero " << c.zeroAt;
    }
}

TEST_F(FolderFixture, FindPlanTakesTheNearestTraceWithinSixPixels) {
    TFrm_Main& w = Window();
    Fill(2, 1, -15);                  // radius 92 (plane code 201)
    Fill(3, 1, -15);                  // the same circle (301): the earlier plane keeps a tie
    Fill(4, 2, -10);                  // radius 122.7 (402)
    Fill(2, 2, -5, false);            // hidden: radius 153.3
    w.Slots[6]->Plans[1].Data[0] = 0; // empty planes do not count
    w.Slots[6]->Plans[1].Visible = true;
    struct Case {
        int distanceAbove; // from the centre, straight up (antenna angle 0)
        int code;
    };
    const Case cases[] = {
        {92, 201}, {97, 201}, {87, 201}, {99, -1}, {85, -1}, {122, 402}, {153, -1}, {184, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.FindPlan(190, 190 - c.distanceAbove), c.code) << c.distanceAbove;
}

TEST_F(FolderFixture, SelectTraceOffersTheSelectionCommandsAndSwitchesFolder) {
    TFrm_Main& w = Window();
    Fill(1, 1, -10);
    Fill(3, 2, -10);
    w.Select_Trace(302);
    EXPECT_TRUE(w.Slots[3]->Plans[2].Selected);
    EXPECT_EQ(w.SelectedSlot, 3);
    EXPECT_TRUE(w.Mnu_DelSelPlane->isEnabled());
    EXPECT_TRUE(w.Mnu_ChangeSelColor->isEnabled());
    EXPECT_TRUE(w.Mnu_Delete2->isVisible());
    EXPECT_TRUE(w.Mnu_SetMax2->isVisible());
    EXPECT_TRUE(w.Mnu_Color2->isVisible());

    w.RedrawNeeded = false;
    w.ClearSelection();
    EXPECT_FALSE(w.Slots[3]->Plans[2].Selected);
    EXPECT_TRUE(w.RedrawNeeded);
    EXPECT_FALSE(w.Mnu_DelSelPlane->isEnabled());
    EXPECT_FALSE(w.Mnu_Delete2->isVisible());
    EXPECT_FALSE(w.Mnu_Color2->isVisible());

    // The acquisition trace: no colour change, and the folder stays.
    w.Select_Trace(101);
    EXPECT_TRUE(w.Slots[1]->Plans[1].Selected);
    EXPECT_EQ(w.SelectedSlot, 3);
    EXPECT_TRUE(w.Mnu_Delete2->isVisible());
    EXPECT_FALSE(w.Mnu_Color2->isVisible());

    // Nothing selected: nothing to redraw.
    w.ClearSelection();
    w.RedrawNeeded = false;
    w.ClearSelection();
    EXPECT_FALSE(w.RedrawNeeded);
}

TEST_F(FolderFixture, TwoDimensionalRedrawDrawsShownPlanesWithTheSelectedOneWider) {
    TFrm_Main& w = Window();
    Fill(2, 1, -15);                 // red, radius 92
    Fill(2, 2, -10).Selected = true; // blue, radius 123
    Fill(3, 1, 0, false);            // hidden
    w.RedrawGraph();
    EXPECT_FALSE(w.RedrawNeeded);
    EXPECT_EQ(ThicknessAtTop(92, Qt::red), 1);
    EXPECT_EQ(ThicknessAtTop(123, Qt::blue), 2);
    EXPECT_EQ(ThicknessAtTop(184, Qt::yellow), 0);
    EXPECT_EQ(Cell(1, 1, 1), "-15.0");
}

TEST_F(FolderFixture, RedrawShowsTheCursorsTheirValuesAndTheirDragMark) {
    TFrm_Main& w = Window();
    Fill(2, 1, -6);
    w.Mnu_Cursors->setChecked(true);
    w.GraphAnt1->Cursors[2]->SetAngle(90);
    w.RedrawGraph();
    EXPECT_EQ(w.Lab_Cur_Data2->text(), "90.0");
    EXPECT_EQ(w.Lab_Cur_Data3->text(), "105.0");
    EXPECT_EQ(Pixel(190 - 100, 190), ToQColor(clLime)); // cursor 2 at 90 is to the left
    EXPECT_EQ(Cell(1, 1, 2), "0.0");

    // The drag mark of the last dragged cursor ends with ReleaseCursor.
    w.DraggedCursor = 2;
    w.GraphAnt1->Cursors[2]->Selected = true;
    w.RedrawNeeded = false;
    w.ReleaseCursor();
    EXPECT_FALSE(w.GraphAnt1->Cursors[2]->Selected);
    EXPECT_TRUE(w.RedrawNeeded);

    // Without the cursors the mark stays until they are shown again.
    w.Mnu_Cursors->setChecked(false);
    w.GraphAnt1->Cursors[2]->Selected = true;
    w.RedrawNeeded = false;
    w.ReleaseCursor();
    EXPECT_TRUE(w.GraphAnt1->Cursors[2]->Selected);
    EXPECT_FALSE(w.RedrawNeeded);
}

TEST_F(FolderFixture, LiveNeedleAndTraceAreDrawnOnceWhenPending) {
    TFrm_Main& w = Window();
    TPlan& live = w.Slots[1]->Plans[1]; // white; empty until stored
    std::fill(std::begin(live.Data), std::end(live.Data), -15.0f);
    w.Acquisition.RawPosition = 100;
    w.Acquisition.PositionReference = 10; // the needle points at 90: to the left
    w.RunStartAngle = 0;
    w.Acquisition.ShownPosition = 90; // the live trace joins 1..89
    w.NeedlePending = true;
    w.SamplePending = true;
    w.RedrawGraph();
    EXPECT_FALSE(w.NeedlePending);
    EXPECT_FALSE(w.SamplePending);
    const QColor white(Qt::white);
    EXPECT_EQ(Pixel(190 - 150, 190), white);
    EXPECT_EQ(Pixel(190 - 65, 190 - 65), white); // 45 degrees at radius 92
    EXPECT_NE(Pixel(190 + 65, 190 + 65), white); // 225 degrees: not yet recorded

    w.RedrawGraph();
    EXPECT_NE(Pixel(190 - 150, 190), white);
}

TEST_F(FolderFixture, ClosingFreesTheGraphImage) {
    TFrm_Main& w = Window();
    EXPECT_FALSE(w.GraphAnt1->Bitmap.isNull());
    w.close();
    ASSERT_TRUE(w.Closed());
    EXPECT_TRUE(w.GraphAnt1->Bitmap.isNull());
}
