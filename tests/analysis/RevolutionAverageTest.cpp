#include "analysis/RevolutionAverage.h"
#include "analysis/PatternMetrics.h"
#include "analysis/SpreadBand.h"
#include "antenna/Measurements.h"
#include "graph/IntegralDirectivity.h"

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
    float sd;                  // 10 / ln 10 times the powers' sample deviation over their mean
    float low;
    float high;
};

} // namespace

// Hand values in power: 0 and -10 dB are 1 and 0.1, mean 0.55 (-2.5964 dB,
// not the -5 dB of a mean of the dB values), deviation 0.45 sqrt 2 = 0.6364,
// 4.3429 * 0.6364 / 0.55 = 5.0252 dB. -3, -6 and -9 dB: mean 0.29276
// (-5.3349 dB), deviation 0.19107, 2.8345 dB. -1, -1 and -30 dB: mean 0.52989
// (-2.7582 dB), deviation 0.45803, 3.7540 dB.
TEST(RevolutionAverage, PowerMeanSpreadAndBoundsPerDegree) {
    const DegreeCase cases[] = {
        {"power, not dB", {0.0f, -10.0f}, -2.5964f, 5.0252f, -10.0f, 0.0f},
        {"identical turns", {-6.0f, -6.0f, -6.0f}, -6.0f, 0.0f, -6.0f, -6.0f},
        {"three turns", {-3.0f, -6.0f, -9.0f}, -5.3349f, 2.8345f, -9.0f, -3.0f},
        {"a deep null in one turn", {-1.0f, -1.0f, -30.0f}, -2.7582f, 3.7540f, -30.0f, -1.0f},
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

// The band of one deviation lies round the power mean, the mean plus and
// less the deviation of the powers: -10, -20 and -30 dB are 0.1, 0.01 and
// 0.001, mean 0.037 (-14.318 dB), deviation 0.054745; 0.091745 is -10.374 dB
// and the band's foot, below 0, the floor. -3, -6 and -9 dB give 0.29276 +-
// 0.19107: -3.1531 and -9.9273 dB.
TEST(RevolutionAverage, TheDeviationBandLiesRoundThePowerMean) {
    const struct {
        std::vector<float> levels;
        float lower, upper;
    } cases[] = {{{-10.0f, -20.0f, -30.0f}, -30.0f, -10.3742f},
                 {{-3.0f, -6.0f, -9.0f}, -9.9273f, -3.1531f}};
    for (const auto& c : cases) {
        std::vector<TRevolutionLevels> turns;
        for (const float level : c.levels)
            turns.push_back(Flat(-20.0f, level));
        TPlan plane;
        ApplyAverage(plane, AverageRevolutions(turns), 0);
        const std::optional<TSpreadBandEdges> band = SpreadBandEdges(plane, TSpreadBand::MeanSd);
        ASSERT_TRUE(band);
        EXPECT_NEAR(band->Lower[90], c.lower, 1e-3) << c.levels[0];
        EXPECT_NEAR(band->Upper[90], c.upper, 1e-3) << c.levels[0];
    }
}

// Where some turns were at the floor, the mean is only an upper bound of the
// true one, and the figures that rest on it say so. Three turns of a lobe at
// 100 falling 1 dB a degree to -20: the back at 280 at the floor in two
// turns and -24 dB in the third, power mean (0.001 + 0.001 + 0.003981) / 3,
// -27.0034 dB: front-to-back at least 27.0034. Degree 110 at the floor in one
// turn and -10 in the others: mean (0.1 + 0.1 + 0.001) / 3, -11.7393 dB; the
// -10 dB crossing lies between 109 and 109 + 1 / 2.7393, so the -10 dB width
// is at most 19.3651. The integral directivity is a bound too.
TEST(RevolutionAverage, ADegreeAtTheFloorInSomeTurnsKeepsItsBound) {
    TRevolutionLevels lobe;
    for (int k = 0; k < AngleCount; ++k)
        lobe[k] = -std::min(20.0f, static_cast<float>(std::abs(k - 100)));
    std::vector<TRevolutionLevels> turns(3, lobe);
    turns[0][280] = turns[1][280] = -30.0f;
    turns[2][280] = -24.0f;
    turns[2][110] = -30.0f;
    TPlan plane;
    plane.Empty = false;
    ApplyAverage(plane, AverageRevolutions(turns), 0);
    ASSERT_GT(plane.Data[280], -30.0f) << "the mean itself lies above the floor";
    const PlaneMetrics m = MeasurePlane(plane);
    EXPECT_EQ(m.frontToBack.kind, PatternFigure::Kind::AtLeast);
    EXPECT_NEAR(m.frontToBack.value, 27.0034, 1e-3);
    EXPECT_EQ(m.tenDbWidth.kind, PatternFigure::Kind::AtMost);
    EXPECT_NEAR(m.tenDbWidth.value, 19.3651, 1e-3);
    EXPECT_EQ(m.halfPowerWidth.kind, PatternFigure::Kind::Exact) << "no turn at the floor there";

    TPlan h;
    h.Empty = false;
    for (float& level : h.Data)
        level = -6.0f;
    EXPECT_EQ(IntegralDirectivity(plane, h).kind, PatternFigure::Kind::AtLeast);
    ClearPlaneSpread(plane);
    EXPECT_EQ(MeasurePlane(plane).frontToBack.kind, PatternFigure::Kind::Exact)
        << "a single revolution's level above the floor is exact";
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
    // Half-power angles measured on the mean: MSL 10 log10(2.001 / 3) =
    // -1.7587 dB; 4 degrees off the peak the turns give 10^-0.4 + 10^-0.2 +
    // 0.001 (-4.6426 dB, 2.8838 down), 5 degrees off 10^-0.5 + 10^-0.25 +
    // 0.001 (-5.3285 dB, 3.5698 down): the crossing lies 4 + 0.1162 / 0.6860
    // degrees either side.
    EXPECT_NEAR(plane.HalfPower1, 104.1694f, 1e-3);
    EXPECT_NEAR(plane.HalfPower2, 95.8306f, 1e-3);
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
