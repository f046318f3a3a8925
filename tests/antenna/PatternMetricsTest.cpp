#include "antenna/PatternMetrics.h"
#include "graph/Directivity.h"
#include "graph/IntegralDirectivity.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

using Kind = PatternFigure::Kind;

// A plane of background level with the given levels at signed distances from
// the centre, taken round the circle.
TPlan Plane(int centre, float background, const std::map<int, float>& byDistance) {
    TPlan p;
    ClearPlan(p);
    p.Empty = false;
    for (float& v : p.Data)
        v = background;
    for (auto [d, level] : byDistance)
        p.Data[((centre + d) % 360 + 360) % 360] = level;
    return p;
}

// Main lobe falling 2 dB a degree to nulls of -20 dB at +-10; a first side
// lobe of -14 dB at +13 and of -16 dB at -13; a far side lobe of -12 dB at
// +60; -19 dB at +160 and -24 dB straight behind; -20 dB elsewhere.
TPlan Reference(int centre) {
    std::map<int, float> levels;
    for (int d = -10; d <= 10; ++d)
        levels[d] = -2.0f * std::abs(d);
    levels.insert({{11, -18}, {12, -16}, {13, -14}, {14, -16}, {15, -18}});
    levels.insert({{-11, -18}, {-12, -16}, {-13, -18}});
    levels.insert({{60, -12}, {160, -19}, {180, -24}});
    return Plane(centre, -20.0f, levels);
}

PatternFigure Exact(double v) {
    return PatternFigure::Exact(v);
}

void ExpectFigure(const PatternFigure& actual, const PatternFigure& expected, const char* what) {
    EXPECT_EQ(actual.kind, expected.kind) << what;
    if (expected.kind != Kind::None) {
        EXPECT_NEAR(actual.value, expected.value, 1e-4) << what;
    }
}

void ExpectMetrics(const PlaneMetrics& m, const PlaneMetrics& e) {
    ExpectFigure(m.halfPowerWidth, e.halfPowerWidth, "half-power width");
    ExpectFigure(m.tenDbWidth, e.tenDbWidth, "-10 dB width");
    ExpectFigure(m.firstNullWidth, e.firstNullWidth, "first-null width");
    ExpectFigure(m.firstSideLobe, e.firstSideLobe, "first side lobe");
    ExpectFigure(m.highestSideLobe, e.highestSideLobe, "highest side lobe");
    ExpectFigure(m.frontToBack, e.frontToBack, "front-to-back");
    ExpectFigure(m.frontToRear, e.frontToRear, "front-to-rear");
}

} // namespace

class PatternMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// Hand values of the reference pattern: -3 dB between -2 (1 degree) and -4 (2
// degrees) at 1.5 each side; -10 dB exactly at 5 each side; nulls at 10.
TEST_F(PatternMetricsTest, ReferencePatternAtAnyAngleAndAcrossTheSeam) {
    const PlaneMetrics expected{Exact(3.0),   Exact(10.0), Exact(20.0), Exact(-14.0),
                                Exact(-12.0), Exact(24.0), Exact(19.0)};
    for (int centre : {90, 0, 359, 355, 5, 180, 270}) {
        SCOPED_TRACE(centre);
        ExpectMetrics(MeasurePlane(Reference(centre)), expected);
    }
}

TEST_F(PatternMetricsTest, NoMainLobeGivesNoFigures) {
    TPlan cleared;
    ClearPlan(cleared);
    TPlan empty = Reference(90);
    empty.Empty = true;
    TPlan flat = Plane(0, -10.0f, {});
    TPlan atFloor = Plane(40, -45.0f, {{0, -30.0f}});
    TPlan noNumbers = Plane(0, 0.0f, {});
    for (float& v : noNumbers.Data)
        v = std::numeric_limits<float>::quiet_NaN();
    for (const TPlan* p : {&cleared, &empty, &flat, &atFloor, &noNumbers})
        ExpectMetrics(MeasurePlane(*p), PlaneMetrics{});
}

TEST_F(PatternMetricsTest, FiguresThatRestOnTheFloorAreBounds) {
    // Back level under the floor, and no number behind: at least 0 - (-30).
    ExpectFigure(FrontToBack(Plane(10, -20.0f, {{0, 0.0f}, {180, -40.0f}}).Data),
                 PatternFigure::AtLeast(30.0), "back under the floor");
    TPlan nan = Reference(300);
    nan.Data[120] = std::numeric_limits<float>::quiet_NaN();
    ExpectFigure(FrontToBack(nan.Data), PatternFigure::AtLeast(30.0), "no number behind");
    ExpectFigure(FrontToRear(nan.Data), Exact(19.0), "rear above the floor");
    // A weak peak: every level within 30 degrees of the back at the floor.
    std::map<int, float> weak{{0, -5.0f}};
    for (int d = 150; d <= 210; ++d)
        weak[d] = -30.0f;
    ExpectFigure(FrontToRear(Plane(200, -20.0f, weak).Data), PatternFigure::AtLeast(25.0),
                 "rear at the floor");

    // Peak 0, -5 at +-1, floor at +-2..4, -20 beyond: the -10 dB crossing
    // lies before 1 + 5/25 each side; the first nulls lie in the floor runs,
    // at least 2 each side.
    const TPlan steep = Plane(358, -20.0f,
                              {{0, 0.0f},
                               {1, -5.0f},
                               {-1, -5.0f},
                               {2, -31.0f},
                               {-2, -30.0f},
                               {3, -40.0f},
                               {-3, -30.0f},
                               {4, -30.0f},
                               {-4, -50.0f}});
    ExpectFigure(BeamwidthAt(steep.Data, 10.0), PatternFigure::AtMost(2.4), "-10 dB");
    ExpectFigure(FirstNullBeamwidth(steep.Data), PatternFigure::AtLeast(4.0), "first nulls");
    ExpectFigure(FirstSideLobeLevel(steep.Data), Exact(-20.0), "side lobe above the floor");

    // Peak -25, -27 at +-1, -29 at +-2, floor beyond: the half-power width is
    // seen (1 + 1/2 each side) but the -10 dB level is under the floor.
    const TPlan faint =
        Plane(1, -30.0f, {{0, -25.0f}, {1, -27.0f}, {-1, -27.0f}, {2, -29.0f}, {-2, -29.0f}});
    ExpectFigure(BeamwidthAt(faint.Data, 3.0), Exact(3.0), "faint half-power");
    ExpectFigure(BeamwidthAt(faint.Data, 10.0), PatternFigure::AtLeast(4.0), "faint -10 dB");
    ExpectFigure(FrontToBack(faint.Data), PatternFigure::AtLeast(5.0), "faint back");
}

TEST_F(PatternMetricsTest, LobesWithoutNullsOrCrossings) {
    // A lobe falling 1/8 dB a degree to one minimum straight behind: no side
    // lobe, 10 dB down at +-80, never 30 dB down.
    std::map<int, float> cardioid;
    for (int d = -180; d < 180; ++d)
        cardioid[d] = -0.125f * std::abs(d);
    const TPlan p = Plane(45, 0.0f, cardioid);
    EXPECT_EQ(FirstNullBeamwidth(p.Data).kind, Kind::None);
    EXPECT_EQ(HighestSideLobeLevel(p.Data).kind, Kind::None);
    ExpectFigure(BeamwidthAt(p.Data, 10.0), Exact(160.0), "wide lobe");
    ExpectFigure(FrontToBack(p.Data), Exact(22.5), "cardioid back");
    EXPECT_EQ(BeamwidthAt(p.Data, 30.0).kind, Kind::None);

    // A flat top at 100 and 101 counts from 100: -3 dB at 101.5 and 99.5.
    // The -20 dB run from 103 round to 97 is one minimum, and the -10 dB level
    // at 96 the one side lobe.
    const TPlan plateau =
        Plane(100, -20.0f, {{0, 0.0f}, {1, 0.0f}, {2, -6.0f}, {-1, -6.0f}, {-4, -10.0f}});
    ExpectFigure(BeamwidthAt(plateau.Data, 3.0), Exact(2.0), "flat top");
    ExpectFigure(FirstSideLobeLevel(plateau.Data), Exact(-10.0), "side lobe of the plateau");
    ExpectFigure(HighestSideLobeLevel(plateau.Data), Exact(-10.0), "highest of the plateau");
}

TEST_F(PatternMetricsTest, DirectivityFromHalfPowerWidths) {
    const auto atLeast = PatternFigure::AtLeast;
    const auto atMost = PatternFigure::AtMost;
    struct Case {
        PatternFigure e, h, kraus, tai;
    } cases[] = {
        // 41253 / 2400 and 72815 / 5200 in dB.
        {Exact(60), Exact(40), Exact(12.35244), Exact(11.46218)},
        {atLeast(60), Exact(40), atMost(12.35244), atMost(11.46218)},
        {Exact(60), atMost(40), atLeast(12.35244), atLeast(11.46218)},
        {atLeast(60), atMost(40), {}, {}},
        {{}, Exact(40), {}, {}},
    };
    for (const Case& c : cases) {
        ExpectFigure(KrausDirectivity(c.e, c.h), c.kraus, "Kraus");
        ExpectFigure(TaiPereiraDirectivity(c.e, c.h), c.tai, "Tai and Pereira");
    }
}

TEST_F(PatternMetricsTest, IntegralDirectivityIsTheThreeDimensionalViewsFigure) {
    TPlan e = Reference(90);
    TPlan h = Reference(0);
    e.MSP = 90;
    ExpectFigure(IntegralDirectivity(e, h), Exact(Directivity(e.Data, h.Data, 90)), "integral");
    h.Data[200] = -30.0f;
    EXPECT_EQ(IntegralDirectivity(e, h).kind, Kind::AtLeast);
    TPlan cleared;
    ClearPlan(cleared);
    EXPECT_EQ(IntegralDirectivity(e, cleared).kind, Kind::None);
    h.Empty = true;
    EXPECT_EQ(IntegralDirectivity(e, h).kind, Kind::None);
}

TEST_F(PatternMetricsTest, FigureTexts) {
    EXPECT_EQ(PatternFigureText({}), "-");
    EXPECT_EQ(PatternFigureText(Exact(3.0)), "3.0");
    EXPECT_EQ(PatternFigureText(Exact(-14.04)), "-14.0");
    EXPECT_EQ(PatternFigureText(PatternFigure::AtLeast(30.0)), "> 30.0");
    EXPECT_EQ(PatternFigureText(PatternFigure::AtMost(2.4)), "< 2.4");
}
