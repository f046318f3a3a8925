#include "graph/Directivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

struct Cuts {
    Cuts(float eLevel, float hLevel) {
        std::fill(std::begin(e), std::end(e), eLevel);
        std::fill(std::begin(h), std::end(h), hLevel);
    }
    float e[360];
    float h[360];
};

// Hand value for an E cut of equal power over the half circle round the
// maximum: sum of |cos| over -90..90 degrees = 1 + 2 sum_{k=1}^{90} cos k, the
// sum by its closed form sin(45) cos(45.5) / sin(0.5); then
// D = 10 log10(2 / (pi * (1/180) * sumCos)) times the H cut's peak-to-mean ratio.
double IsotropicDirectivity() {
    const double degree = std::numbers::pi / 180;
    const double sumCos =
        1 + 2 * std::sin(45 * degree) * std::cos(45.5 * degree) / std::sin(0.5 * degree);
    return 10 * std::log10(2.0 / (std::numbers::pi * sumCos / 180));
}

} // namespace

TEST(Directivity, MatchesHandComputations) {
    const double iso = IsotropicDirectivity();
    EXPECT_NEAR(iso, 0.0, 0.01);

    const Cuts flat(0, 0);
    EXPECT_NEAR(Directivity(flat.e, flat.h, 0), iso, 1e-4);
    // Only the shape counts, not the level.
    const Cuts lower(-7, -3);
    EXPECT_NEAR(Directivity(lower.e, lower.h, 0), iso, 1e-4);
    // The E weights are |cos| of the angle itself: a half circle round 90
    // degrees weighs a flat cut differently from one round 0.
    EXPECT_GT(std::fabs(Directivity(flat.e, flat.h, 90) - iso), 0.01);

    // H dark over half the circle: its mean power halves, D rises by 3 dB.
    Cuts halfH(0, 0);
    std::fill(halfH.h + 180, halfH.h + 360, -200.0f);
    EXPECT_NEAR(Directivity(halfH.e, halfH.h, 0), iso + 10 * std::log10(2.0), 1e-4);

    // E lit only at the back: the half circle round MSP 180 sees all of it,
    // whichever way the MSP is written.
    Cuts back(-200, 0);
    std::fill(back.e + 90, back.e + 271, 0.0f);
    for (int msp : {180, 540, -180})
        EXPECT_NEAR(Directivity(back.e, back.h, msp), iso, 1e-4) << msp;
}

TEST(Directivity, WildLevelsGiveAFiniteValue) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    for (float v : values) {
        Cuts cuts(-10, -10);
        cuts.e[0] = v;
        cuts.h[200] = v;
        EXPECT_TRUE(std::isfinite(Directivity(cuts.e, cuts.h, 0))) << v;
        const Cuts all(v, v);
        EXPECT_TRUE(std::isfinite(Directivity(all.e, all.h, 2147483647))) << v;
    }
}
