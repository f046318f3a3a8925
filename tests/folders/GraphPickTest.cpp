#include "main/GraphPick.h"
#include "main/ViewRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

TEST(GraphPick, AngleUnderAPointFollowsTheCentreZeroAndRotation) {
    struct Case {
        TPolarGeometry geometry;
        int x, y;
        int angle;
    };
    const TPolarGeometry topCcw{100, 60, 50.0f, -1, 270};
    const TPolarGeometry rightCw{100, 60, 50.0f, 1, 0};
    const Case cases[] = {
        {topCcw, 100, 10, 0},    {topCcw, 50, 60, 90},  {topCcw, 150, 60, 270},
        {topCcw, 100, 110, 180}, {rightCw, 150, 60, 0}, {rightCw, 100, 110, 90},
        {rightCw, 100, 10, 270}, {rightCw, 149, 61, 1}, // just below the axis, clockwise
        {topCcw, 101, -200, 0}, // just right of the top: 359.8 rounds to 0, never 360
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleUnderPoint(c.geometry, c.x, c.y), c.angle) << c.x << "," << c.y;
}

TEST(GraphPick, NearestTraceSkipsHiddenEmptyAndFarPlanes) {
    OneBasedArray<std::unique_ptr<TAntenna>, SlotCount> owned;
    OneBasedArray<TAntenna*, SlotCount> antennas;
    for (int s = 1; s <= SlotCount; ++s) {
        owned[s] = std::make_unique<TAntenna>();
        antennas[s] = owned[s].get();
        for (TPlan& p : antennas[s]->Plans)
            p.Empty = true;
    }
    const auto fill = [&](int slot, int plane, float level, bool visible) {
        TPlan& p = antennas[slot]->Plans[plane];
        p.Empty = false;
        p.Visible = visible;
        std::fill(std::begin(p.Data), std::end(p.Data), level);
    };
    fill(5, 2, -15.0f, true);             // radius 50 of a 100 pixel 0 dB circle
    fill(3, 1, -12.0f, false);            // hidden: radius 60
    fill(6, 8, -9.0f, true);              // radius 70
    antennas[7]->Plans[1].Visible = true; // empty
    const TPolarGeometry g{200, 200, 100.0f, -1, 270};
    struct Case {
        int distance; // from the centre, to the left (antenna angle 90)
        int code;
    };
    const Case cases[] = {{50, 502}, {55, 502}, {56, -1}, {60, -1},
                          {65, 608}, {75, 608}, {76, -1}, {0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestTrace(g, antennas, 200 - c.distance, 200), c.code) << c.distance;

    // A level that is no number counts as 7 pixels away.
    antennas[5]->Plans[2].Data[90] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(NearestTrace(g, antennas, 150, 200), -1);
}

TEST(GraphPick, DragTurnsByTheRoundedWholeDegrees) {
    struct Case {
        float last, angle;
        int turn;
    };
    const Case cases[] = {
        {100, 100, 0},  {100, 100.4f, 0}, {100, 100.5f, 0}, // a half rounds to the even 0
        {100, 101, 1},  {100, 99, -1},    {100, 101.5f, 2},
        {10, 350, 340}, {359, 0, -359},   {0, 359, 359}, // across 0: the same turn modulo 360
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragRotation(c.last, c.angle), c.turn) << c.last << " to " << c.angle;
}

TEST(ViewRules, ViewsDifferWhereTheCommandsSay) {
    // The scroll bars turn the E/H and 3D views only.
    for (int mode = 1; mode <= 5; ++mode)
        EXPECT_EQ(ViewRules(mode).ScrollBars, mode == 2 || mode == 3) << mode;
    // The Cartesian view keeps the selection; it and full screen let every
    // view button up.
    EXPECT_FALSE(ViewRules(4).ClearsSelection);
    EXPECT_TRUE(ViewRules(4).AllowAllUp);
    EXPECT_TRUE(ViewRules(5).AllowAllUp);
    EXPECT_FALSE(ViewRules(2).AllowAllUp);
    // Only the 2D view offers the acquisition, and only while connected.
    EXPECT_EQ(ViewRules(1).RunCommands, TEnabling::EnableWhenConnected);
    for (int mode = 2; mode <= 5; ++mode) {
        EXPECT_EQ(ViewRules(mode).RunCommands, TEnabling::Disable) << mode;
        EXPECT_EQ(ViewRules(mode).CursorCommand, TEnabling::Disable) << mode;
    }
    // Full screen keeps the position reset for its big displays and turns the
    // file commands off; the cursors stay as they are, only hidden.
    EXPECT_EQ(ViewRules(5).PositionReset, TEnabling::Keep);
    EXPECT_EQ(ViewRules(5).FileCommands, TEnabling::Disable);
    EXPECT_FALSE(ViewRules(5).TurnsCursorsOff);
    EXPECT_EQ(ViewRules(0).ViewMode, 1) << "an unknown mode gets the 2D rules";
}
