/*
 * Checks how a plane's peak, its two -3 dB crossings and the beamwidth texts are measured.
 * ScanMaximum sets MSL and MSP, and ComputeHalfPower then reads them, so Measured runs the two in
 * that order. The helpers build -20 dB planes with a shaped lobe. The fixture sets the C locale so
 * that numbers are written with a dot.
 */
#include "antenna/Measurements.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A plane whose levels are all -20 dB except the given ones.
TPlan PlaneWith(std::initializer_list<std::pair<int, float>> levels) {
    TPlan p;
    ClearPlan(p);
    for (float& v : p.Data)
        v = -20.0f;
    for (auto [angle, level] : levels)
        p.Data[angle] = level;
    return p;
}

TPlan Measured(TPlan p) {
    ScanMaximum(p);
    ComputeHalfPower(p.MSP, p.Data, p.MSL, p.HalfPower1, p.HalfPower2);
    return p;
}

// The lobe is -1 inside, 0 at the centre, -2 at each edge and -4 just outside. The -3 dB point
// therefore lies halfway between an edge and its outer neighbour: edges 85 and 95 give 84.5 and
// 95.5.
TPlan LobeAt(int centre, int lowerEdge, int upperEdge) {
    TPlan p = PlaneWith({});
    for (int k = lowerEdge; k <= upperEdge; ++k)
        p.Data[(k + 360) % 360] = -1.0f;
    p.Data[centre] = 0.0f;
    p.Data[(lowerEdge + 360) % 360] = -2.0f;
    p.Data[(upperEdge + 360) % 360] = -2.0f;
    p.Data[(lowerEdge - 1 + 360) % 360] = -4.0f;
    p.Data[(upperEdge + 1) % 360] = -4.0f;
    return p;
}

} // namespace

class MeasurementsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(MeasurementsTest, MainLobeAt90) {
    const TPlan p = Measured(LobeAt(90, 85, 95));
    EXPECT_EQ(p.MSL, 0.0f);
    EXPECT_EQ(p.MSP, 90);
    // HalfPower1 is the crossing above the peak and HalfPower2 the one below it, so the width is
    // 95.5 - 84.5 = 11.
    EXPECT_FLOAT_EQ(p.HalfPower1, 95.5f);
    EXPECT_FLOAT_EQ(p.HalfPower2, 84.5f);
    EXPECT_EQ(TableBeamwidth(p.HalfPower1, p.HalfPower2), 11);
    EXPECT_EQ(PrintedBeamwidthText(p), "11");
}

TEST_F(MeasurementsTest, MainLobeAcrossZero) {
    const TPlan p = Measured(LobeAt(2, -2, 6));
    EXPECT_EQ(p.MSP, 2);
    // The lower crossing wraps to 357.5, and 360 - 357.5 + 6.5 = 9 degrees.
    EXPECT_FLOAT_EQ(p.HalfPower2, 357.5f);
    EXPECT_FLOAT_EQ(p.HalfPower1, 6.5f);
    EXPECT_EQ(TableBeamwidth(p.HalfPower1, p.HalfPower2), 9);
    EXPECT_EQ(PrintedBeamwidth(p.HalfPower1, p.HalfPower2), 9);
}

TEST_F(MeasurementsTest, FlatPatternAndClearedPlaneFindNothing) {
    TPlan flat = PlaneWith({{40, -19.0f}});
    flat.HalfPower1 = 12.0f;
    flat.HalfPower2 = 7.0f;
    ScanMaximum(flat);
    ComputeHalfPower(flat.MSP, flat.Data, flat.MSL, flat.HalfPower1, flat.HalfPower2);
    // A peak of -19 over -20 is never 3 dB down, so the earlier values 12 and 7 are left
    // untouched.
    EXPECT_EQ(flat.HalfPower1, 12.0f);
    EXPECT_EQ(flat.HalfPower2, 7.0f);

    TPlan cleared;
    ClearPlan(cleared);
    ComputeHalfPower(cleared.MSP, cleared.Data, cleared.MSL, cleared.HalfPower1,
                     cleared.HalfPower2);
    // A cleared plane gives no crossing, and a zero width shows as "-".
    EXPECT_EQ(cleared.HalfPower1, 0.0f);
    EXPECT_EQ(cleared.HalfPower2, 0.0f);
    EXPECT_EQ(TableBeamwidthText(cleared), "-");
    EXPECT_EQ(PrintedBeamwidthText(cleared), "-");
}

TEST_F(MeasurementsTest, RunningMaximumKeepsTheFirstOfEqualLevels) {
    TPlan p = Measured(PlaneWith({{10, -5.0f}, {200, -5.0f}}));
    // Equal maxima at 10 and 200 keep the first one found.
    EXPECT_EQ(p.MSP, 10);
    EXPECT_EQ(p.MSL, -5.0f);

    TPlan low = Measured(PlaneWith({}));
    for (float& v : low.Data)
        v = -30.0f;
    ScanMaximum(low);
    // An all-floor plane reports -30 at angle 0.
    EXPECT_EQ(low.MSL, -30.0f);
    EXPECT_EQ(low.MSP, 0);

    // A level of -7 below the current maximum of -5 does not move MSP.
    ApplyRunningMaximum(p, 30, -7.0f);
    EXPECT_EQ(p.MSP, 10);
}

TEST_F(MeasurementsTest, BeamwidthPresentations) {
    struct Case {
        float hp1, hp2;
        const char* table;
        const char* printed;
    };
    const Case cases[] = {
        {195.0f, 5.0f, "-", "190"},     // 190 degrees: screen "-", printout the number
        {180.0f, 0.4f, "-", "180"},     // 179.6 rounds to 180
        {11.5f, 10.0f, "2.0", nullptr}, // 1.5 rounds to 2
        {12.5f, 10.0f, "2.0", nullptr}, // 2.5 rounds to 2
        {100.0f, 100.0f, "-", "-"},     // zero width
        {6.5f, 357.5f, "9.0", "9"},     // across 0 degrees
    };
    for (const Case& c : cases) {
        TPlan p;
        p.HalfPower1 = c.hp1;
        p.HalfPower2 = c.hp2;
        // The rounding is half to even, so 1.5 and 2.5 both show as 2.0. Widths of 180 and over
        // show as "-" on screen but are still printed.
        EXPECT_EQ(TableBeamwidthText(p), c.table) << c.hp1 << " " << c.hp2;
        if (c.printed) {
            EXPECT_EQ(PrintedBeamwidthText(p), c.printed) << c.hp1 << " " << c.hp2;
        }
    }
}

TEST_F(MeasurementsTest, ALevelThreeDecibelsAboveMslCountsAsACrossing) {
    TPlan p = PlaneWith({{50, -10.0f}, {51, -16.0f}});
    p.MSL = -13.0f;
    // At the peak itself, -10 is exactly 3 dB above the MSL of -13, which counts as a crossing at
    // 50.
    ComputeHalfPower(50, p.Data, p.MSL, p.HalfPower1, p.HalfPower2);
    EXPECT_FLOAT_EQ(p.HalfPower1, 50.0f);
}

// Two-decimal levels as a text import gives them: -1.93 and -4.93 dB are
// 2.99999988 dB apart as floats, a drop that only rounds to 3.0 as a float.
TEST_F(MeasurementsTest, DropsAreComparedWithThreeDecibelsBeforeRounding) {
    struct Case {
        float deepest; // the one level below the maximum, at 100 degrees
        bool found;
    };
    const Case cases[] = {{-4.93f, false}, {-4.94f, true}};
    for (const Case& c : cases) {
        TPlan p = PlaneWith({});
        for (float& v : p.Data)
            v = -1.93f;
        p.Data[100] = c.deepest;
        // -7 is never a valid angle, so it shows whether ComputeHalfPower wrote anything.
        p.HalfPower1 = -7.0f;
        p.HalfPower2 = -7.0f;
        ComputeHalfPower(90, p.Data, -1.93f, p.HalfPower1, p.HalfPower2);
        if (c.found) {
            // The only dip is at 100, so the upward search from 90 meets it between 99 and 100,
            // and the downward search wraps round to meet it between 101 and 100. That is why
            // HalfPower1 ends up just below HalfPower2.
            EXPECT_NEAR(p.HalfPower1, 99.0 + 3.0 / 3.01, 1e-4) << c.deepest;
            EXPECT_NEAR(p.HalfPower2, 101.0 - 3.0 / 3.01, 1e-4) << c.deepest;
        } else {
            EXPECT_EQ(p.HalfPower1, -7.0f) << c.deepest;
            EXPECT_EQ(p.HalfPower2, -7.0f) << c.deepest;
        }
    }
}

TEST_F(MeasurementsTest, OneDecimalTextShowsADashForWhatIsNoFiniteNumberAndNoSignOnZero) {
    // Anything that rounds to zero prints unsigned as "0.0", 1e30 is printed in full without an
    // exponent, and NaN or infinity prints as "-".
    EXPECT_EQ(FormatOneDecimal(-3.5), "-3.5");
    for (const double v : {-0.0, -0.04, -0.0001, 0.04})
        EXPECT_EQ(FormatOneDecimal(v), "0.0") << v;
    EXPECT_EQ(FormatOneDecimal(-0.06), "-0.1");
    EXPECT_EQ(FormatOneDecimal(1e30), "1000000000000000019884624838656.0");
    for (const double v : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_EQ(FormatOneDecimal(v), "-") << v;
}
