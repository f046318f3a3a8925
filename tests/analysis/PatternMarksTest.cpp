/*
 * Checks MarksOf on a marked lobe placed at chosen angles: its half-power and -10 dB crossings,
 * first nulls, highest side lobe and back angle, each pair of points listed with the higher-angle
 * side first. The cases cover a peak just short of 360, a floor run where a null would be, and
 * flat planes.
 */
#include "../support/MarkedLobe.h"

#include "analysis/PatternMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// MarkedLobe, with a floor run from -14 to -10 instead of the left null
// when floorLeft.
TPlan Lobe(int centre, bool floorLeft = false) {
    TPlan p = MarkedLobe(centre);
    if (floorLeft) {
        for (int d = -14; d <= -10; ++d)
            p.Data[(centre + d + 360) % 360] = -30.0f;
    }
    return p;
}

void ExpectPoint(const PatternPoint& p, double angle, double level) {
    EXPECT_NEAR(p.angle, angle, 1e-9);
    EXPECT_NEAR(p.level, level, 1e-9);
}

} // namespace

TEST(PatternMarks, CrossingsNullsSideLobeAndBack) {
    // Across the seam: the peak at 355.
    const PatternMarks m = MarksOf(Lobe(355).Data);
    ASSERT_EQ(m.halfPower.size(), 2u);
    ExpectPoint(m.halfPower[0], 356.5, -3.0);
    ExpectPoint(m.halfPower[1], 353.5, -3.0);
    ASSERT_EQ(m.tenDb.size(), 2u);
    ExpectPoint(m.tenDb[0], 0.0, -10.0);
    ExpectPoint(m.tenDb[1], 350.0, -10.0);
    ASSERT_EQ(m.firstNulls.size(), 2u);
    ExpectPoint(m.firstNulls[0], 5.0, -24.0);
    ExpectPoint(m.firstNulls[1], 345.0, -24.0);
    ASSERT_TRUE(m.highestSideLobe);
    ExpectPoint(*m.highestSideLobe, 55.0, -12.0);
    EXPECT_DOUBLE_EQ(m.sideLobeDb, -12.0);
    ASSERT_TRUE(m.back);
    EXPECT_DOUBLE_EQ(*m.back, 175.0);
}

TEST(PatternMarks, FloorNullAtItsNearEndAndPlanesWithoutLobes) {
    const PatternMarks m = MarksOf(Lobe(100, true).Data);
    ASSERT_EQ(m.firstNulls.size(), 2u);
    // The floor run covers 86 to 90, and the null is taken at its end nearest the peak, 100 - 10.
    ExpectPoint(m.firstNulls[1], 90.0, -30.0);

    TPlan round;
    ClearPlan(round);
    std::fill(std::begin(round.Data), std::end(round.Data), -7.0f);
    const PatternMarks omni = MarksOf(round.Data);
    EXPECT_TRUE(omni.halfPower.empty());
    EXPECT_TRUE(omni.firstNulls.empty());
    EXPECT_FALSE(omni.highestSideLobe);
    ASSERT_TRUE(omni.back);
    // A flat plane's back lies 180 degrees from degree 0.
    EXPECT_DOUBLE_EQ(*omni.back, 180.0);

    std::fill(std::begin(round.Data), std::end(round.Data), -30.0f);
    // A plane lying wholly at the floor has no back.
    EXPECT_FALSE(MarksOf(round.Data).back);
}
