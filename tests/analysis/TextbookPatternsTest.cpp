// The textbook's ideal patterns, sampled at whole degrees and written into
// planes as the bench records them (0 dB at the peak, held at the -30 dB
// floor), against their exact half-power widths and directivities. The README
// shows this table with what the program gets.
#include "analysis/DirectivityEstimates.h"
#include "analysis/PatternMetrics.h"
#include "graph/IntegralDirectivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Kind = PatternFigure::Kind;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// A plane of a power pattern (1 at the peak) by the angle off the peak.
TPlan Recorded(const std::function<double(double)>& power) {
    TPlan p;
    ClearPlan(p);
    for (int a = 0; a < AngleCount; ++a) {
        const double level = 10 * std::log10(std::max(power(a), 1e-12));
        p.Data[a] = static_cast<float>(std::clamp(level, -30.0, 0.0));
    }
    p.Empty = false;
    p.MSP = 0;
    return p;
}

// The dipoles' patterns in their E plane, broadside at 0: the short dipole
// sin^2 of the angle from the wire, the half-wave dipole
// (cos(pi/2 cos t) / sin t)^2.
double ShortDipole(double a) {
    return std::pow(std::cos(Radians(a)), 2);
}

double HalfWaveDipole(double a) {
    const double c = std::cos(Radians(a));
    if (std::fabs(c) < 1e-9)
        return 0.0;
    return std::pow(std::cos(std::numbers::pi / 2 * std::sin(Radians(a))) / c, 2);
}

double AllRound(double) {
    return 1.0;
}

struct Textbook {
    const char* name;
    std::function<double(double)> e;
    std::function<double(double)> h;
    double halfPowerWidth; // degrees, exact
    double directivity;    // power ratio, exact
};

Textbook CosinePower(int n, double width) {
    const auto power = [n](double a) {
        const double c = std::cos(Radians(a));
        return c > 0 ? std::pow(c, n) : 0.0;
    };
    return {"cos^n", power, power, width, 2.0 * (n + 1)};
}

double Db(double ratio) {
    return 10 * std::log10(ratio);
}

} // namespace

// Sampling at whole degrees with the interpolation of levels in dB between
// them gives each half-power width within 0.2 degree; the floor and the sum
// over whole degrees keep the two-cut integral within 0.03 dB of the exact
// directivity, and where a level lies at the floor the integral is a lower
// bound that the exact value keeps to within that tolerance. The dipoles,
// omnidirectional in H, get the McDonald and Pozar estimates (within 0.05 and
// 0.15 dB), not the beam ones; the cos^n beams get the beam ones, which are
// only approximations (Kraus within 1.5 dB, Tai and Pereira within 2.1 dB
// here, both closer as the beam narrows).
TEST(TextbookPatterns, FiguresAgainstTheExactValues) {
    const Textbook cases[] = {
        {"short dipole", ShortDipole, AllRound, 90.0, 1.5},
        {"half-wave dipole", HalfWaveDipole, AllRound, 78.1, 1.6409},
        CosinePower(1, 120.0),
        CosinePower(2, 90.0),
        CosinePower(5, 58.95),
        CosinePower(10, 42.17),
    };
    for (const Textbook& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", D " << c.directivity);
        const TPlan e = Recorded(c.e);
        const TPlan h = Recorded(c.h);
        const PlaneMetrics me = MeasurePlane(e);
        ASSERT_EQ(me.halfPowerWidth.kind, Kind::Exact);
        EXPECT_NEAR(me.halfPowerWidth.value, c.halfPowerWidth, 0.2);

        const FolderDirectivity d = DirectivityEstimates(e, h);
        const double exact = Db(c.directivity);
        ASSERT_NE(d.integral.kind, Kind::None);
        EXPECT_NEAR(d.integral.value, exact, 0.03);
        if (d.integral.kind == Kind::AtLeast) {
            EXPECT_GE(exact + 0.001, d.integral.value);
        }
        // No side lobe: the dipoles' lobe at 180 degrees is the back lobe,
        // and behind the cos^n beams lies only the floor. The first nulls lie
        // at the floor, 90 degrees off the peak, so the first-null width is a
        // lower bound of the exact 180 degrees.
        EXPECT_EQ(me.highestSideLobe.reason, FigureReason::NoSideLobe);
        ASSERT_EQ(me.firstNullWidth.kind, Kind::AtLeast);
        EXPECT_LE(me.firstNullWidth.value, 180.0);

        if (c.h(90.0) == 1.0) {
            EXPECT_EQ(d.kraus.reason, FigureReason::Omnidirectional);
            ASSERT_EQ(d.mcDonald.kind, Kind::Exact);
            ASSERT_EQ(d.pozar.kind, Kind::Exact);
            EXPECT_NEAR(d.mcDonald.value, exact, 0.05);
            EXPECT_NEAR(d.pozar.value, exact, 0.15);
            EXPECT_EQ(me.frontToBack, PatternFigure::Exact(0.0));
        } else {
            EXPECT_EQ(d.mcDonald.reason, FigureReason::NotOmnidirectional);
            ASSERT_EQ(d.kraus.kind, Kind::Exact);
            EXPECT_NEAR(d.kraus.value, exact, 1.5);
            EXPECT_NEAR(d.taiPereira.value, exact, 2.1);
        }
    }
}
