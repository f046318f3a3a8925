#include "analysis/RevolutionAverage.h"
#include "antenna/Measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A revolution at one level everywhere but degree 90.
TRevolutionLevels Flat(float everywhere, float at90) {
    TRevolutionLevels levels;
    levels.fill(everywhere);
    levels[90] = at90;
    return levels;
}

struct DegreeCase {
    const char* name;
    std::vector<float> levels; // degree 90 of each revolution
    float mean;                // power mean, dB
    float sd;
    float low;
    float high;
};

} // namespace

TEST(RevolutionAverage, PowerMeanSpreadAndBoundsPerDegree) {
    const DegreeCase cases[] = {
        // The mean of 0 and -10 dB in power is -2.6 dB, not the -5 dB of a
        // mean of the dB values.
        {"power, not dB", {0.0f, -10.0f}, -2.5963f, 7.0711f, -10.0f, 0.0f},
        {"identical turns", {-6.0f, -6.0f, -6.0f}, -6.0f, 0.0f, -6.0f, -6.0f},
        {"three turns", {-3.0f, -6.0f, -9.0f}, -5.3349f, 3.0f, -9.0f, -3.0f},
        {"a deep null in one turn", {-1.0f, -1.0f, -30.0f}, -2.7582f, 16.7432f, -30.0f, -1.0f},
        {"single turn", {-4.0f}, -4.0f, 0.0f, -4.0f, -4.0f},
    };
    for (const DegreeCase& c : cases) {
        std::vector<TRevolutionLevels> turns;
        for (const float level : c.levels)
            turns.push_back(Flat(-20.0f, level));
        const TRevolutionAverage average = AverageRevolutions(turns);
        EXPECT_EQ(average.Spread.Revolutions, static_cast<int>(c.levels.size())) << c.name;
        EXPECT_NEAR(average.Mean[90], c.mean, 1e-3) << c.name;
        EXPECT_NEAR(average.Spread.Sd[90], c.sd, 1e-3) << c.name;
        EXPECT_EQ(average.Spread.Min[90], c.low) << c.name;
        EXPECT_EQ(average.Spread.Max[90], c.high) << c.name;
        EXPECT_NEAR(average.Mean[0], -20.0f, 1e-4) << c.name << ": untouched degree";
        EXPECT_EQ(average.Spread.Sd[0], 0.0f) << c.name;
    }
    EXPECT_EQ(AverageRevolutions({}).Spread.Revolutions, 0);
}

TEST(RevolutionAverage, KeepsEachTurnsHalfPowerWidthAndMeasuresTheMean) {
    // A lobe that falls 1 dB a degree from its peak at 100 + shift: the -3 dB
    // crossings lie 3 degrees either side, a width of 6; a flat turn has none.
    const auto lobe = [](int peak, float slope) {
        TRevolutionLevels levels;
        for (int k = 0; k < AngleCount; ++k)
            levels[k] = std::max(-30.0f, -slope * static_cast<float>(std::abs(k - peak)));
        return levels;
    };
    const std::vector<TRevolutionLevels> turns = {lobe(100, 1.0f), lobe(100, 0.5f),
                                                  Flat(-30.0f, -30.0f)};
    const TRevolutionAverage average = AverageRevolutions(turns);
    ASSERT_EQ(average.Spread.HalfPowerWidths.size(), 2u) << "the flat turn has no width";
    EXPECT_NEAR(average.Spread.HalfPowerWidths[0], 6.0f, 1e-4);
    EXPECT_NEAR(average.Spread.HalfPowerWidths[1], 12.0f, 1e-4);

    TPlan plane;
    plane.Empty = false;
    ApplyAverage(plane, average, 50);
    EXPECT_EQ(plane.MSP, 100);
    EXPECT_NEAR(plane.MSL, 10.0f * std::log10(2.0f / 3.0f + 1e-3f / 3.0f), 1e-3);
    EXPECT_NE(plane.HalfPower1, 0.0f) << "half-power angles measured on the mean";
    ASSERT_TRUE(PlaneSpreadOf(plane));
    EXPECT_EQ(PlaneSpreadOf(plane)->Revolutions, 3);

    // One revolution leaves no spread on the plane.
    ApplyAverage(plane, AverageRevolutions({lobe(100, 1.0f)}), 50);
    EXPECT_FALSE(PlaneSpreadOf(plane));
}

TEST(RevolutionAverage, EqualMaximaOfTheMeanKeepTheFirstRecorded) {
    // Equal peaks at 10 and 200; recording starts after 150, so 200 comes first.
    TRevolutionLevels levels = Flat(-20.0f, -20.0f);
    levels[10] = -1.0f;
    levels[200] = -1.0f;
    TPlan plane;
    ApplyAverage(plane, AverageRevolutions({levels, levels}), 150);
    EXPECT_EQ(plane.MSP, 200);
    ApplyAverage(plane, AverageRevolutions({levels, levels}), 5);
    EXPECT_EQ(plane.MSP, 10);
}
