#include "BenchFaults.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BenchFaults, OffByDefaultThenDriftInDbAndAReflectionThatMovesInPower) {
    const sim::BenchFaults none;
    for (const double level : {0.0, -12.5, -40.0})
        EXPECT_EQ(none.levelDb(level, 33.0, 600000.0), level);

    sim::BenchFaults drift;
    drift.driftDbPerMinute = -0.2;
    EXPECT_DOUBLE_EQ(drift.levelDb(-10.0, 0.0, 0.0), -10.0);
    EXPECT_DOUBLE_EQ(drift.levelDb(-10.0, 0.0, 90000.0), -10.3) << "a minute and a half";

    sim::BenchFaults reflection;
    reflection.reflectionDb = -15.0;
    const double at = sim::BenchFaults::reflectionDirection(0.0);
    // A -40 dB null under the reflection's peak shows the reflection itself;
    // the main lobe hardly moves; far from it nothing changes.
    EXPECT_NEAR(reflection.levelDb(-40.0, at, 0.0), -15.0, 0.02);
    EXPECT_NEAR(reflection.levelDb(0.0, at, 0.0), 10 * std::log10(1 + std::pow(10, -1.5)), 1e-9);
    EXPECT_NEAR(reflection.levelDb(-40.0, at + 90.0, 0.0), -40.0, 1e-9);
    // A minute later, one turn at 6 degrees a second, it lies elsewhere.
    const double later = sim::BenchFaults::reflectionDirection(60000.0);
    EXPECT_GT(std::fabs(later - at), 20.0);
    EXPECT_LT(reflection.levelDb(-40.0, at, 60000.0), -30.0);
}

TEST(BenchFaults, TurnLevelsStepAtEachFullTurnPastThePlottingStartAndKeepTheLast) {
    EXPECT_EQ(sim::BenchFaults{}.turnLevelDb(400.0), 0.0) << "none by default";
    sim::BenchFaults steps;
    steps.turnLevelsDb = {-2.0, -12.0, -22.0};
    const std::pair<double, double> cases[] = {
        {-3.0, -2.0},   {0.0, -2.0},    {359.9, -2.0},   {360.0, -12.0},
        {719.9, -12.0}, {720.0, -22.0}, {5000.0, -22.0},
    };
    for (const auto& [past, level] : cases)
        EXPECT_EQ(steps.turnLevelDb(past), level) << past << " degrees past the start";
}
