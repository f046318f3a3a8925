#include "graph/Directivity.h"
#include "antenna/AntennaFile.h"

#include <QDir>
#include <QFile>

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

// Sum of |cos| over the whole degrees within n of the maximum:
// 1 + 2 sum_{k=1}^{n} cos k, the sum by its closed form
// sin(n / 2) cos((n + 1) / 2) / sin(1 / 2).
double CosSum(int n) {
    const double degree = std::numbers::pi / 180;
    return 1 + 2 * std::sin(n / 2.0 * degree) * std::cos((n + 1) / 2.0 * degree) /
                   std::sin(0.5 * degree);
}

// Hand value of an E cut whose weighted power sums to sumE over the half
// circle round its maximum of power 1, beside a flat H cut:
// D = 10 log10(2 / (pi * (1/180) * sumE)).
double HandDirectivity(double sumE) {
    return 10 * std::log10(2.0 / (std::numbers::pi * sumE / 180));
}

double IsotropicDirectivity() {
    return HandDirectivity(CosSum(90));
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

// The E weights are |cos| of the angle from the maximum, so the figure does
// not depend on where the beam points: an E cut lit (0 dB) within 45 degrees
// of its maximum and 10 dB down elsewhere sums to
// CosSum(45) + 0.1 (CosSum(90) - CosSum(45)) whatever the maximum, and the
// horn example reads the same with its E plane turned.
TEST(Directivity, DoesNotDependOnWhereTheBeamPoints) {
    const double expected = HandDirectivity(CosSum(45) + 0.1 * (CosSum(90) - CosSum(45)));
    for (int msp : {0, 30, 90, 200, 359, -45}) {
        Cuts beam(-10, 0);
        for (int d = -45; d <= 45; ++d)
            beam.e[((msp + d) % 360 + 360) % 360] = 0;
        EXPECT_NEAR(Directivity(beam.e, beam.h, msp), expected, 1e-4) << msp;
    }

    TAntenna horn;
    horn.Reset(nullptr, QString(), 2);
    QFile file(QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
                   .filePath(QStringLiteral("examples/horn.ant")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(ReadAntennaStream(horn, file), FileOk);
    const TPlan& e = horn.Plans[1];
    const float* h = horn.Plans[2].Data;
    const float straight = Directivity(e.Data, h, e.MSP);
    for (int turn : {30, 60, 90}) {
        float turned[360];
        for (int k = 0; k < 360; ++k)
            turned[(k + turn) % 360] = e.Data[k];
        EXPECT_NEAR(Directivity(turned, h, e.MSP + turn), straight, 1e-4) << turn;
    }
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
