#include "analysis/ReferenceFigures.h"
#include "analysis/ReferenceShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

TPlaneReference Reference(const ReferenceModel& model) {
    TPlaneReference reference;
    reference.model = model;
    reference.cut = model.cut;
    return reference;
}

ReferenceModel Dipole(double length, ReferenceCut cut = ReferenceCut::E) {
    ReferenceModel m;
    m.kind = ReferenceKind::Dipole;
    m.length = length;
    m.cut = cut;
    return m;
}

ReferenceModel Array(int elements, double spacing, double phaseDeg) {
    ReferenceModel m;
    m.kind = ReferenceKind::UniformArray;
    m.elements = elements;
    m.spacing = spacing;
    m.phaseDeg = phaseDeg;
    return m;
}

ReferenceTheory Theory(const ReferenceModel& model) {
    return TheoryFigures(ReferenceShape(Reference(model)));
}

double Value(const PatternFigure& figure) {
    EXPECT_EQ(figure.kind, PatternFigure::Kind::Exact);
    return figure.value;
}

double Degrees(double radians) {
    return radians * 180 / Pi;
}

} // namespace

TEST(ReferenceModel, HalfWaveDipoleHasTheTextbookWidthAndNulls) {
    const ReferenceTheory t = Theory(Dipole(HalfWaveDipoleLength));
    EXPECT_NEAR(Value(t.halfPowerWidth), 78.1, 0.3);
    // Nulls along the wire, 90 degrees either side of broadside.
    EXPECT_NEAR(Value(t.firstNullWidth), 180.0, 0.05);
    EXPECT_LE(ReferenceFieldDb(Dipole(0.5), 90.0), -250.0);
    // The second lobe lies at 180 degrees: the back lobe, no side lobe.
    EXPECT_EQ(t.highestSideLobe.reason, FigureReason::NoSideLobe);

    // A short dipole tends to the current element's sin θ from the wire,
    // half its power 45 degrees from broadside; the preset, a tenth of a
    // wavelength, is a little narrower.
    EXPECT_NEAR(Value(Theory(Dipole(0.01)).halfPowerWidth), 90.0, 0.02);
    EXPECT_NEAR(Value(Theory(Dipole(ShortDipoleLength)).halfPowerWidth), 89.5, 0.1);
    // The H cut is the circle round the wire.
    EXPECT_EQ(Theory(Dipole(0.5, ReferenceCut::H)).halfPowerWidth.reason,
              FigureReason::Omnidirectional);
}

TEST(ReferenceModel, UniformArrayMatchesTheArrayFactor) {
    // Broadside, half a wavelength apart: nulls where N ψ / 2 = ±π, that is
    // sin θ = λ / (N d).
    for (const int n : {4, 10, 25}) {
        const ReferenceTheory t = Theory(Array(n, 0.5, 0.0));
        EXPECT_NEAR(Value(t.firstNullWidth), 2 * Degrees(std::asin(1.0 / (n * 0.5))), 0.02)
            << n << " elements";
    }
    // The first side lobe tends to -13.26 dB as N grows.
    EXPECT_NEAR(Value(Theory(Array(100, 0.5, 0.0)).highestSideLobe), -13.26, 0.03);
    EXPECT_NEAR(Value(Theory(Array(10, 0.5, 0.0)).highestSideLobe), -12.96, 0.03);
    // A progressive phase steers the beam to sin θ = -β / (k d): 30 degrees
    // for a quarter turn half a wavelength apart.
    const ReferenceShape steered(Reference(Array(8, 0.5, -90.0)));
    EXPECT_NEAR(steered.PeakAngle(), 30.0, 0.05);
}

TEST(ReferenceModel, OtherModelsKeepTheirShapes) {
    ReferenceModel cos2;
    cos2.kind = ReferenceKind::CosN;
    cos2.exponent = 2;
    const ReferenceTheory c = Theory(cos2);
    EXPECT_NEAR(Value(c.halfPowerWidth), 90.0, 0.02);
    EXPECT_NEAR(Value(c.firstNullWidth), 180.0, 0.05);
    EXPECT_EQ(c.highestSideLobe.reason, FigureReason::NoSideLobe);

    // A quarter-wave monopole: the upper half of a half-wave dipole's beam,
    // along the ground, nothing below it.
    ReferenceModel monopole;
    monopole.kind = ReferenceKind::Monopole;
    monopole.length = 0.25;
    const ReferenceShape m(Reference(monopole));
    EXPECT_NEAR(m.PeakAngle(), 0.0, 0.05);
    EXPECT_LE(m.Db(-10.0), -250.0);
    EXPECT_NEAR(Value(TheoryFigures(m).halfPowerWidth), 78.08 / 2, 0.1);

    // A horn's H cut, cosine across a wide aperture: about 68.8 λ / a degrees.
    ReferenceModel horn;
    horn.kind = ReferenceKind::Horn;
    horn.apertureA = 6;
    horn.cut = ReferenceCut::H;
    EXPECT_NEAR(Value(Theory(horn).halfPowerWidth), 68.8 / 6, 0.3);
    // Its E cut, uniform across b: 50.8 λ / b degrees and -13.3 dB side lobes.
    horn.apertureB = 6;
    horn.cut = ReferenceCut::E;
    const ReferenceTheory e = Theory(horn);
    EXPECT_NEAR(Value(e.halfPowerWidth), 50.8 / 6, 0.3);
    EXPECT_NEAR(Value(e.highestSideLobe), -13.3, 0.2);

    ReferenceModel isotropic;
    isotropic.kind = ReferenceKind::Isotropic;
    EXPECT_EQ(Theory(isotropic).firstNullWidth.reason, FigureReason::NoNullEachSide);
}

TEST(ReferenceAlignment, PeakOnTheTargetAtZeroDbFloorAtThirty) {
    const ReferenceShape dipole(Reference(Dipole(0.5)));
    const std::array<float, AngleCount> levels = AlignedReferenceLevels(dipole, 350.0);
    EXPECT_EQ(levels[350], 0.0f);
    EXPECT_FLOAT_EQ(levels[350 - 39], levels[(350 + 39) % 360]);
    EXPECT_NEAR(levels[(350 + 39) % 360], -3.0, 0.1);
    EXPECT_EQ(levels[80], ReferenceFloorDb) << "the null along the wire, at the floor";
    for (const float level : levels) {
        EXPECT_GE(level, ReferenceFloorDb);
        EXPECT_LE(level, 0.0f);
    }
    // A steered array's peak, not its broadside, goes onto the target.
    const ReferenceShape steered(Reference(Array(8, 0.5, -90.0)));
    EXPECT_EQ(AlignedReferenceLevels(steered, 20.0)[20], 0.0f);
}

// The alignment a plane's reference gets follows every change of the
// reference and of the plane's MSP, however often it is asked for.
TEST(ReferenceAlignment, APlaneGetsTheAlignmentOfItsReferenceAndMspOfTheMoment) {
    TPlan plan;
    EXPECT_FALSE(AlignedPlaneReference(plan)) << "no reference";
    plan.MSP = 30;
    const TPlaneReference dipole = Reference(Dipole(0.5));
    SetPlaneReference(plan, dipole);
    const auto expected = [&](const TPlaneReference& reference) {
        return AlignedReferenceLevels(ReferenceShape(reference),
                                      ReferenceTargetAngle(reference, plan));
    };
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(AlignedPlaneReference(plan), expected(dipole));
    plan.MSP = 200;
    EXPECT_EQ(AlignedPlaneReference(plan), expected(dipole)) << "turned with the plane";
    const TPlaneReference array = Reference(Array(8, 0.5, -90.0));
    SetPlaneReference(plan, array);
    EXPECT_EQ(AlignedPlaneReference(plan), expected(array)) << "a new reference";
    plan.MSP = 30;
    SetPlaneReference(plan, dipole);
    EXPECT_EQ(AlignedPlaneReference(plan), expected(dipole)) << "back to the first";
    ClearPlaneReference(plan);
    EXPECT_FALSE(AlignedPlaneReference(plan));
}

TEST(ReferenceComparison, DifferencesOfTheShapeAndTheCosFit) {
    // A recording that is the half-wave dipole itself, 4 dB under full scale,
    // broadside at 100: the textbook's field cos(pi/2 sin a) / cos a at the
    // angle a from broadside, nothing along the wire.
    TPlan plane;
    for (int k = 0; k < AngleCount; ++k) {
        const double a = (k - 100) * Pi / 180;
        const double field =
            std::fabs(std::cos(a)) < 1e-9 ? 0.0 : std::cos(Pi / 2 * std::sin(a)) / std::cos(a);
        plane.Data[k] = std::max(-30.0f, static_cast<float>(20 * std::log10(std::fabs(field)) - 4));
    }
    plane.MSP = 100;
    SetPlaneReference(plane, Reference(Dipole(0.5)));
    std::optional<ReferenceComparison> c = CompareWithReference(plane);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->hasMainLobe);
    EXPECT_NEAR(c->mainLobeLargestDb, 0.0, 1e-4);
    EXPECT_NEAR(c->circleLargestDb, 0.0, 1e-4) << "under the floor nothing differs";
    EXPECT_FALSE(c->cosExponent) << "only a cosⁿ reference fits n";

    // Turned 5 degrees off its reference, it differs most on the slopes.
    plane.MSP = 105;
    c = CompareWithReference(plane);
    EXPECT_GT(c->mainLobeLargestDb, 1.0);
    EXPECT_GT(c->mainLobeRmsDb, 0.3);
    EXPECT_GE(c->circleLargestDb, c->mainLobeLargestDb);
    EXPECT_LT(c->mainLobeRmsDb, c->mainLobeLargestDb);

    // A recorded cos^6 fits n = 6.
    for (int k = 0; k < AngleCount; ++k) {
        const double cosine = std::cos(std::remainder(k - 30.0, 360.0) * Pi / 180);
        plane.Data[k] =
            cosine > 0 ? std::max(-30.0f, static_cast<float>(60 * std::log10(cosine))) : -30.0f;
    }
    plane.MSP = 30;
    ReferenceModel cos2;
    cos2.kind = ReferenceKind::CosN;
    SetPlaneReference(plane, Reference(cos2));
    c = CompareWithReference(plane);
    ASSERT_TRUE(c->cosExponent);
    EXPECT_NEAR(*c->cosExponent, 6.0, 0.01);

    plane.Empty = true;
    EXPECT_FALSE(CompareWithReference(plane));
}
