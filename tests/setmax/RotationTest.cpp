/*
 * Tests turning a plane's pattern by whole degrees: first RotatePlan alone on levels, spread data
 * and angles, then FirstSelectedPlan and the main window's RotateSelectedPlane.
 * RotateSelectedPlane turns only the first selected plane, marks its folder modified, tags the
 * title and refreshes the data labels. The fixture's Ramp fills a plane with RampLevel values and
 * a maximum angle, and can also select it.
 */
#include "SetMaxFixture.h"

#include "antenna/Measurements.h"
#include "antenna/PlaneSpread.h"
#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"
#include "platform/Textes.h"

#include <QLabel>

TEST(RotatePlan, LevelsMoveWithThePatternByWholeDegrees) {
    struct Case {
        int n;
        int from, to; // the level that was at angle from is at angle to
    };
    // Each level moves from angle a to (a + n) mod 360: by -270, 300 goes to 30, and by 10, 355
    // goes to 5.
    const Case cases[] = {
        {-270, 300, 30}, {-270, 0, 90}, {10, 355, 5}, {10, 0, 10}, {359, 1, 0}, {-359, 359, 0},
    };
    for (const Case& c : cases) {
        TPlan p;
        for (int k = 0; k < AngleCount; ++k)
            p.Data[k] = RampLevel(k);
        p.MSL = -1.5f;
        RotatePlan(p, c.n);
        EXPECT_EQ(p.Data[c.to], RampLevel(c.from)) << "by " << c.n << " from " << c.from;
        EXPECT_EQ(p.MSL, -1.5f) << c.n;
        // Turning back by -n must restore every level exactly, so no level is lost or duplicated
        // on the way round.
        RotatePlan(p, -c.n);
        for (int k = 0; k < AngleCount; ++k)
            ASSERT_EQ(p.Data[k], RampLevel(k)) << "back by " << -c.n << " at " << k;
    }
}

TEST(RotatePlan, TheSpreadOfAveragedRevolutionsTurnsWithTheLevels) {
    TPlan p;
    TPlaneSpread spread;
    spread.Revolutions = 4;
    for (int k = 0; k < AngleCount; ++k) {
        p.Data[k] = RampLevel(k);
        spread.Sd[k] = 0.01f * static_cast<float>(k);
        spread.Min[k] = RampLevel(k) - 1.0f;
        spread.Max[k] = RampLevel(k) + 1.0f;
    }
    spread.HalfPowerWidths = {40.0f, 42.0f};
    SetPlaneSpread(p, spread);
    RotatePlan(p, -270);
    const std::optional<TPlaneSpread> turned = PlaneSpreadOf(p);
    ASSERT_TRUE(turned);
    // By -270 the last angle, 359, lands on 89, and the spread's Sd, Min and Max follow the same
    // moves as the levels.
    for (const auto& [from, to] : {std::pair{300, 30}, std::pair{0, 90}, std::pair{359, 89}}) {
        EXPECT_EQ(p.Data[to], RampLevel(from));
        EXPECT_FLOAT_EQ(turned->Sd[to], 0.01f * static_cast<float>(from)) << from;
        EXPECT_EQ(turned->Min[to], RampLevel(from) - 1.0f) << from;
        EXPECT_EQ(turned->Max[to], RampLevel(from) + 1.0f) << from;
    }
    EXPECT_EQ(turned->HalfPowerWidths, spread.HalfPowerWidths) << "widths do not depend on angle";
}

TEST(RotatePlan, MaximumAndHalfPowerAnglesTurnAndWrapToWholeDegrees) {
    struct Case {
        int msp;
        float hp1, hp2;
        int n;
        int msp_, hp1_, hp2_;
    };
    // For 358 turned by 5, 363 wraps to 3; turned by -359, a half-power angle of 6.0 gives -353,
    // which wraps to 7.
    const Case cases[] = {
        {300, 305.0f, 295.0f, -270, 30, 35, 25}, {110, 123.4f, 98.7f, 10, 120, 133, 109},
        {358, 2.4f, 353.6f, 5, 3, 7, 359}, // 7.4 and 358.6 round to whole degrees
        {0, 6.0f, -0.5f, -359, 1, 7, 0},   // a lower angle just below 0 still wraps
        {0, 359.6f, 359.4f, 0, 0, 0, 359}, // no turn still rounds to whole degrees
    };
    for (const Case& c : cases) {
        TPlan p;
        p.MSP = c.msp;
        p.HalfPower1 = c.hp1;
        p.HalfPower2 = c.hp2;
        RotatePlan(p, c.n);
        EXPECT_EQ(p.MSP, c.msp_) << c.msp << " by " << c.n;
        EXPECT_EQ(p.HalfPower1, float(c.hp1_)) << c.hp1 << " by " << c.n;
        EXPECT_EQ(p.HalfPower2, float(c.hp2_)) << c.hp2 << " by " << c.n;
    }
}

TEST_F(SetMaxFixture, FirstSelectedPlaneGoesBySlotThenPlane) {
    TFrm_Main& w = Window();
    // The result reads as slot times 100 plus plane: slot 6 plane 8 gives 608 and wins over slot 7
    // although it was selected later, and then slot 1 wins with 101.
    EXPECT_EQ(FirstSelectedPlan(w.Slots), -1);
    w.Slots[7]->Plans[1].Selected = true;
    w.Slots[6]->Plans[8].Selected = true;
    EXPECT_EQ(FirstSelectedPlan(w.Slots), 608);
    w.Slots[1]->Plans[1].Selected = true;
    EXPECT_EQ(FirstSelectedPlan(w.Slots), 101);
}

TEST_F(SetMaxFixture, RotatingAFolderPlaneMarksItModifiedAndTurnsOnlyThatPlane) {
    TFrm_Main& w = Window();
    w.show();
    TPlan& e = Ramp(2, 1, 300, true);
    TPlan& h = Ramp(2, 2, 300);
    TPlan& other = Ramp(3, 1, 300, true); // selected too, but later in the search
    const QString title = w.Lab_Ant1->text();
    ASSERT_FALSE(title.contains(Text(370)));

    // Turning by -270 brings the maximum from 300 to 30. The unselected H plane and the selected
    // plane in slot 3 keep their maximum, since only the first selected plane turns.
    w.RotateSelectedPlane(-270);

    EXPECT_EQ(e.MSP, 30);
    EXPECT_EQ(e.Data[30], RampLevel(300));
    EXPECT_EQ(h.MSP, 300);
    EXPECT_EQ(h.Data[30], RampLevel(30));
    EXPECT_EQ(other.MSP, 300);
    EXPECT_TRUE(w.Slots[2]->Modified);
    EXPECT_FALSE(w.Slots[3]->Modified);
    // The modified marker Text(370) is appended to the title after a space, and the data label
    // shows the new maximum.
    EXPECT_EQ(w.Lab_Ant1->text(), title + QLatin1Char(' ') + Text(370));
    EXPECT_EQ(w.Lab_Ant_Data[1][1][2]->text(), FormatOneDecimal(30));
}

TEST_F(SetMaxFixture, WithoutASelectedPlaneNothingTurnsButTheTableIsRefreshed) {
    TFrm_Main& w = Window();
    TPlan& e = Ramp(2, 1, 300);
    // With nothing selected, the data label still shows the maximum, 300, so the table is rebuilt
    // even though no plane turns.
    w.RotateSelectedPlane(45);
    EXPECT_EQ(e.MSP, 300);
    EXPECT_EQ(e.Data[0], RampLevel(0));
    EXPECT_FALSE(w.Slots[2]->Modified);
    EXPECT_EQ(w.Lab_Ant_Data[1][1][2]->text(), FormatOneDecimal(300));
}

TEST_F(SetMaxFixture, CursorModeShowsTheTurnedLevelsAtTheCursors) {
    TFrm_Main& w = Window();
    w.Mnu_Cursors->setChecked(true);
    w.GraphAnt1->Cursors[1]->SetAngle(30.0f);
    Ramp(2, 1, 300, true);
    w.RotateSelectedPlane(-270);
    // Cursor 1 at 30 degrees now reads the level that was at 300, relative to MSL.
    EXPECT_EQ(w.Lab_Ant_Data[1][1][1]->text(), FormatOneDecimal(RampLevel(300) - -3.0f));
}

TEST_F(SetMaxFixture, AcquisitionPlaneTurnsAndIsNotAskedAboutOnClosing) {
    TFrm_Main& w = Window();
    w.show();
    TPlan& live = Ramp(1, 1, 90, true);
    w.RotateSelectedPlane(10);
    // 90 + 10 gives the new maximum, 100. The slot is marked modified, yet closing asks nothing,
    // because asked stays empty.
    EXPECT_EQ(live.MSP, 100);
    EXPECT_TRUE(w.Slots[1]->Modified);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(asked.empty());
}
