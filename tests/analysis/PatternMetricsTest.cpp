#include "analysis/PatternMetrics.h"
#include "analysis/DirectivityEstimates.h"
#include "graph/Directivity.h"
#include "graph/IntegralDirectivity.h"
#include "platform/Textes.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

using Kind = PatternFigure::Kind;
using Why = FigureReason;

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

PatternFigure None(Why why) {
    return PatternFigure::NotApplying(why);
}

void ExpectFigure(const PatternFigure& actual, const PatternFigure& expected, const char* what) {
    EXPECT_EQ(actual.kind, expected.kind) << what;
    EXPECT_EQ(actual.reason, expected.reason) << what;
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

TEST_F(PatternMetricsTest, FiguresThatDoNotApplySayWhy) {
    TPlan empty = Reference(90);
    empty.Empty = true;
    TPlan atFloor = Plane(40, -45.0f, {{0, -30.0f}});
    TPlan noNumbers = Plane(0, 0.0f, {});
    for (float& v : noNumbers.Data)
        v = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const TPlan* plane;
        Why why;
    } cases[] = {
        {&empty, Why::EmptyPlane}, {&atFloor, Why::NoMainLobe}, {&noNumbers, Why::NoMainLobe}};
    for (const auto& c : cases) {
        const PatternFigure none = None(c.why);
        ExpectMetrics(MeasurePlane(*c.plane), {none, none, none, none, none, none, none});
    }
}

// A plane that never falls 3 dB has no beam, nulls or side lobes, but its
// front-to-back and front-to-rear are numbers: 0 dB when it is flat, its peak
// at 0 as the running maximum puts it.
TEST_F(PatternMetricsTest, OmnidirectionalPlanesHaveFrontToBackAndNoBeam) {
    std::map<int, float> ripple;
    for (int d = 0; d < 360; ++d)
        ripple[d] = -2.9f * static_cast<float>(0.5 + 0.5 * std::cos(d * 0.1));
    ripple[0] = 0.0f;
    const PatternFigure omni = None(Why::Omnidirectional);
    ExpectMetrics(MeasurePlane(Plane(0, -10.0f, {})),
                  {omni, omni, omni, omni, omni, Exact(0.0), Exact(0.0)});
    const PlaneMetrics rippled = MeasurePlane(Plane(0, -10.0f, ripple));
    ExpectFigure(rippled.halfPowerWidth, omni, "ripple under 3 dB");
    ExpectFigure(rippled.highestSideLobe, omni, "ripple under 3 dB");
    ExpectFigure(rippled.frontToBack, Exact(2.9 * (0.5 + 0.5 * std::cos(18.0))), "ripple");
    // A plane within 3 dB of its peak but touching the floor may fall further.
    const TPlan faint = Plane(0, -28.0f, {{0, -27.5f}, {100, -30.0f}});
    EXPECT_EQ(MeasurePlane(faint).halfPowerWidth.kind, Kind::AtLeast);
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
    // The -20 dB lobe between the nulls holds the back: a back lobe, no side lobe.
    ExpectFigure(FirstSideLobeLevel(steep.Data), None(Why::NoSideLobe), "back lobe");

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
    ExpectFigure(FirstNullBeamwidth(p.Data), None(Why::NoNullEachSide), "one null");
    ExpectFigure(HighestSideLobeLevel(p.Data), None(Why::NoSideLobe), "one null");
    ExpectFigure(BeamwidthAt(p.Data, 10.0), Exact(160.0), "wide lobe");
    ExpectFigure(FrontToBack(p.Data), Exact(22.5), "cardioid back");
    ExpectFigure(BeamwidthAt(p.Data, 30.0), None(Why::NeverFallsSoFar), "never 30 dB down");

    // A flat top at 100 and 101 counts from 100: -3 dB at 101.5 and 99.5.
    // The -20 dB run from 103 round to 97 is one minimum, and the -10 dB level
    // at 96 the one side lobe.
    const TPlan plateau =
        Plane(100, -20.0f, {{0, 0.0f}, {1, 0.0f}, {2, -6.0f}, {-1, -6.0f}, {-4, -10.0f}});
    ExpectFigure(BeamwidthAt(plateau.Data, 3.0), Exact(2.0), "flat top");
    ExpectFigure(FirstSideLobeLevel(plateau.Data), Exact(-10.0), "side lobe of the plateau");
    ExpectFigure(HighestSideLobeLevel(plateau.Data), Exact(-10.0), "highest of the plateau");
}

// Nulls and lobes must stand 3 dB out of the pattern: a ripple of noise on
// the reference pattern moves its figures by the ripple, never to a ripple's
// dip or crest, and a shoulder on the main lobe is no side lobe.
TEST_F(PatternMetricsTest, RipplesAndShouldersAreNoNullsOrSideLobes) {
    // The ripple is moved 0.3 dB down as a whole, so that it lifts no level
    // above full scale (which is damage); the figures are relative to the peak.
    TPlan noisy = Reference(200);
    for (int k = 0; k < 360; ++k)
        noisy.Data[k] += (k % 2 == 0 ? 0.3f : -0.3f) * ((k * 7) % 5 == 0 ? 1.0f : 0.5f) - 0.3f;
    const PlaneMetrics m = MeasurePlane(noisy);
    ASSERT_EQ(m.firstNullWidth.kind, Kind::Exact);
    EXPECT_NEAR(m.firstNullWidth.value, 20.0, 1.0);
    ASSERT_EQ(m.highestSideLobe.kind, Kind::Exact);
    EXPECT_NEAR(m.highestSideLobe.value, -12.0, 0.7);
    EXPECT_NEAR(m.firstSideLobe.value, -14.0, 0.7);

    // Falling 1 dB a degree to a shoulder that dips 2 dB (-8 at 8, -10 at 10,
    // -8 at 12), then on to nulls of -25 at +-20, side lobes of -15 at +-25
    // and -25 elsewhere.
    std::map<int, float> shoulder;
    for (int d = -20; d <= 20; ++d)
        shoulder[d] = -static_cast<float>(std::abs(d)) * 1.25f;
    shoulder.insert({{8, -8.0f}, {9, -9.0f}, {10, -10.0f}, {11, -9.0f}, {12, -8.0f}});
    for (int d = 21; d <= 29; ++d) {
        shoulder[d] = -15.0f - 2.0f * std::abs(d - 25);
        shoulder[-d] = shoulder[d];
    }
    const PlaneMetrics s = MeasurePlane(Plane(10, -25.0f, shoulder));
    ExpectFigure(s.firstNullWidth, Exact(40.0), "nulls beyond the shoulder");
    ExpectFigure(s.firstSideLobe, Exact(-15.0), "the shoulder is no side lobe");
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
        {atLeast(60), atMost(40), None(Why::HiddenByFloor), None(Why::HiddenByFloor)},
        {atLeast(0), atLeast(0), None(Why::HiddenByFloor), None(Why::HiddenByFloor)},
        {None(Why::EmptyPlane), Exact(40), None(Why::EmptyPlane), None(Why::EmptyPlane)},
        {Exact(60), None(Why::Omnidirectional), None(Why::Omnidirectional),
         None(Why::Omnidirectional)},
    };
    for (const Case& c : cases) {
        ExpectFigure(KrausDirectivity(c.e, c.h), c.kraus, "Kraus");
        ExpectFigure(TaiPereiraDirectivity(c.e, c.h), c.tai, "Tai and Pereira");
    }
    // 101 / (78 - 0.0027 78^2) and -172.4 + 191 sqrt(0.818 + 1/78): the
    // half-wave dipole's 2.15 dBi and 2.29 dBi.
    ExpectFigure(McDonaldDirectivity(Exact(78)), Exact(2.14930), "McDonald");
    ExpectFigure(PozarDirectivity(Exact(78)), Exact(2.29239), "Pozar");
    ExpectFigure(McDonaldDirectivity(atLeast(78)), atMost(2.14930), "McDonald, wider");
    ExpectFigure(PozarDirectivity(atMost(78)), atLeast(2.29239), "Pozar, narrower");
    ExpectFigure(McDonaldDirectivity(Exact(190)), None(Why::TooWideForEstimate), "too wide");
    ExpectFigure(PozarDirectivity(None(Why::NoMainLobe)), None(Why::NoMainLobe), "no beam");
}

// Which estimates of a folder apply: the beam ones for a beam in both planes,
// the omnidirectional ones for one plane all round, the integral whenever
// both planes have a main lobe.
TEST_F(PatternMetricsTest, FolderEstimatesApplyByThePlanesShapes) {
    const TPlan beam = Reference(90);
    const TPlan round = Plane(0, -6.0f, {});
    TPlan empty = Reference(0);
    empty.Empty = true;
    const TPlan dark = Plane(0, -30.0f, {});
    const struct {
        const TPlan *e, *h;
        Why beams, omni, integral;
    } cases[] = {
        {&beam, &beam, Why::Applies, Why::NotOmnidirectional, Why::Applies},
        {&beam, &round, Why::Omnidirectional, Why::Applies, Why::Applies},
        {&round, &beam, Why::Omnidirectional, Why::Applies, Why::Applies},
        {&round, &round, Why::Omnidirectional, Why::BothOmnidirectional, Why::Applies},
        {&beam, &empty, Why::EmptyPlane, Why::EmptyPlane, Why::EmptyPlane},
        {&dark, &round, Why::NoMainLobe, Why::NoMainLobe, Why::NoMainLobe},
    };
    for (const auto& c : cases) {
        const FolderDirectivity d = DirectivityEstimates(*c.e, *c.h);
        EXPECT_EQ(d.kraus.reason, c.beams);
        EXPECT_EQ(d.taiPereira.reason, c.beams);
        EXPECT_EQ(d.mcDonald.reason, c.omni);
        EXPECT_EQ(d.pozar.reason, c.omni);
        EXPECT_EQ(d.integral.reason, c.integral);
    }
    // The omnidirectional estimates take the width of the plane with a beam.
    const PatternFigure width = MeasurePlane(beam).halfPowerWidth;
    ExpectFigure(DirectivityEstimates(round, beam).mcDonald, McDonaldDirectivity(width), "E beam");
    ExpectFigure(DirectivityEstimates(beam, round).pozar, PozarDirectivity(width), "H beam");
}

TEST_F(PatternMetricsTest, IntegralDirectivityIsTheThreeDimensionalViewsFigure) {
    TPlan e = Reference(90);
    TPlan h = Reference(0);
    e.MSP = 90;
    ExpectFigure(IntegralDirectivity(e, h), Exact(Directivity(e.Data, h.Data, 90)), "integral");
    h.Data[200] = -30.0f;
    EXPECT_EQ(IntegralDirectivity(e, h).kind, Kind::AtLeast);
    // An omnidirectional H plane, as a dipole's, has one too.
    const TPlan round = Plane(0, -6.0f, {});
    ExpectFigure(IntegralDirectivity(e, round), Exact(Directivity(e.Data, round.Data, 90)),
                 "omnidirectional H");
    TPlan cleared;
    ClearPlan(cleared);
    ExpectFigure(IntegralDirectivity(e, cleared), None(Why::EmptyPlane), "cleared");
}

TEST_F(PatternMetricsTest, FigureTextsAndReasons) {
    EXPECT_EQ(PatternFigureText({}), "-");
    EXPECT_EQ(PatternFigureText(Exact(3.0)), "3.0");
    EXPECT_EQ(PatternFigureText(Exact(-14.04)), "-14.0");
    EXPECT_EQ(PatternFigureText(PatternFigure::AtLeast(30.0)), "> 30.0");
    EXPECT_EQ(PatternFigureText(PatternFigure::AtMost(2.4)), "< 2.4");

    EXPECT_EQ(FigureReasonText(Why::Applies), "");
    EXPECT_EQ(FigureReasonCode(Why::Applies), "");
    EXPECT_EQ(FigureReasonCode(Why::NoNullEachSide), "no_null_each_side");
    EXPECT_EQ(FigureReasonText(Why::Omnidirectional), "omnidirectional");
    LanguageOffset = 1000;
    EXPECT_EQ(FigureReasonText(Why::NoSideLobe), "pas de lobe secondaire");
    LanguageOffset = 0;
}
