/*
 * Checks Round, which rounds halves to even, saturates at the int limits and maps NaN to 0. Also
 * checks ModRound, which rounds and then wraps into 0 to 359.
 */
#include "platform/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_EQ(Round(-1.5), -2);
    EXPECT_EQ(Round(179.6), 180);
    EXPECT_EQ(Round(2.4999), 2);
}

TEST(Rounding, OutOfRangeValuesSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Round(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Round(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(Round(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Rounding, ModRoundWrapsAnglesAt360) {
    struct Case {
        double x;
        int expected;
    };
    // 359.6 rounds to 360 and wraps to 0, and 719.6 rounds to 720, which also wraps to 0. 45.5 and
    // 44.5 go to their even neighbours, 46 and 44.
    const Case cases[] = {{359.6, 0}, {359.4, 359}, {719.6, 0}, {0.0, 0},
                          {360.0, 0}, {450.0, 90},  {45.5, 46}, {44.5, 44}};
    for (const Case& c : cases)
        EXPECT_EQ(ModRound(360, c.x), c.expected) << "x = " << c.x;
}
