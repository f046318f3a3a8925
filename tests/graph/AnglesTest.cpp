#include "graph/Angles.h"

#include <gtest/gtest.h>

TEST(Angles, VectorAngleIsTheScreenAngleOfAWindowVector) {
    struct Case {
        double dx, dy;
        float expected;
    };
    // Window y grows downward: 90 is straight below, 270 straight above.
    const Case cases[] = {
        {1, 0, 0.0f},   {0, 1, 90.0f},   {-1, 0, 180.0f},  {0, -1, 270.0f},
        {0, 0, 270.0f}, {1, -1, 315.0f}, {-1, -1, 225.0f}, {-1, 1, 135.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VectorAngle(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(Angles, PatternAndScreenAnglesMapBothWays) {
    struct Case {
        int rotSign, zeroAngle, pattern, screen;
    };
    const Case cases[] = {
        {-1, 270, 0, 270}, {-1, 270, 90, 180}, {-1, 270, 270, 0}, // default: 0 up, 90 left
        {1, 270, 90, 0},                                          // clockwise: 90 right
        {-1, 0, 90, 270},                                         // zero at the right: 90 up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenAngle(c.rotSign, c.zeroAngle, c.pattern), c.screen);
        EXPECT_EQ(PatternAngleAtScreen(c.rotSign, c.zeroAngle, c.screen), c.pattern);
    }
    // Fractional pattern angles round to the nearest screen degree and wrap.
    EXPECT_EQ(ScreenAngle(1, 0, 359.6), 0);
}
