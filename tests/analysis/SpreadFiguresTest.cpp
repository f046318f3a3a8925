/*
 * Checks how the main lobe is found and how revolution spread figures are restricted to it. Both
 * tests use a triangular pattern that peaks at 350 degrees. MainLobeDegrees is tested on that
 * wrapped lobe, on a peak at the floor and on a pattern that is never 10 dB down. MeasureSpread is
 * tested before and after SetPlaneSpread attaches a three-revolution spread.
 */
#include "analysis/SpreadFigures.h"
#include "analysis/MainLobe.h"
#include "antenna/PlaneSpread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int Peak = 350;

int Distance(int k) {
    // Signed shortest offset from Peak, in [-AngleCount/2, AngleCount/2). For 360 angles, k=10
    // gives (-340 + 360 + 180) % 360 - 180 = 20, and k=330 gives -20.
    const int d = ((k - Peak) % AngleCount + AngleCount + AngleCount / 2) % AngleCount;
    return d - AngleCount / 2;
}

// Falls 0.5 dB a degree on each side of 350 degrees, so the main lobe's
// -10 dB crossings lie exactly 20 degrees away, across 0 on one side.
TPlan Triangle() {
    TPlan plane;
    for (int k = 0; k < AngleCount; ++k)
        plane.Data[k] = static_cast<float>(std::max(-30.0, -0.5 * std::abs(Distance(k))));
    plane.MSP = Peak;
    return plane;
}

} // namespace

TEST(MainLobe, RunsBetweenTheTenDbCrossingsAcrossZero) {
    const std::vector<int> lobe = MainLobeDegrees(Triangle().Data);
    // 41 angles are the offsets -20 through 20, so both -10 dB crossings are included in the lobe.
    ASSERT_EQ(lobe.size(), 41u);
    EXPECT_EQ(lobe.front(), 330);
    EXPECT_EQ(lobe.back(), 10);

    TPlan flat;
    for (float& level : flat.Data)
        level = -30.0f;
    EXPECT_TRUE(MainLobeDegrees(flat.Data).empty()) << "peak at the floor: no lobe";
    for (float& level : flat.Data)
        level = -2.0f;
    flat.Data[90] = 0.0f;
    EXPECT_EQ(MainLobeDegrees(flat.Data).size(), std::size_t{AngleCount}) << "never 10 dB down";
}

TEST(SpreadFigures, OverTheMainLobeOnlyWithTheWidthsSpread) {
    TPlan plane = Triangle();
    // No spread is attached yet, so there is nothing to measure.
    EXPECT_FALSE(MeasureSpread(plane)) << "a single revolution has no spread";
    TPlaneSpread spread;
    spread.Revolutions = 3;
    for (int k = 0; k < AngleCount; ++k) {
        const int d = std::abs(Distance(k));
        // The 5 dB outside the lobe would dominate if it were counted, so largestSdDb of 0.3
        // proves the lobe restriction.
        spread.Sd[k] = d > 20 ? 5.0f : (d % 2 == 0 ? 0.1f : 0.3f);
    }
    spread.HalfPowerWidths = {70.0f, 72.0f, 74.0f};
    SetPlaneSpread(plane, spread);
    const std::optional<SpreadFigures> figures = MeasureSpread(plane);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->revolutions, 3);
    EXPECT_NEAR(figures->largestSdDb, 0.3, 1e-6);
    // d = -20..20: 21 even distances at 0.1 dB, 20 odd ones at 0.3 dB.
    EXPECT_NEAR(figures->rmsSdDb, std::sqrt((21 * 0.01 + 20 * 0.09) / 41.0), 1e-6);
    EXPECT_EQ(figures->widthCount, 3);
    // The widths 70, 72 and 74 have mean 72 and deviations -2, 0 and 2. sqrt(8/2) = 2 is the n-1
    // deviation, whereas sqrt(8/3) would be about 1.63.
    EXPECT_NEAR(figures->widthSdDeg, 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(figures->widthMinDeg, 70.0);
    EXPECT_DOUBLE_EQ(figures->widthMaxDeg, 74.0);
}
