/*
 * Computes a gain by comparison from the peak levels of two planes, or names why the gain cannot
 * be given. GainPlaneOf reduces a recorded plane to its peak, its attenuation and its detector
 * floor. PeakLimitOf places that peak against the floor and full scale. GainByComparison refuses
 * damaged input, then turns the two limits into the sense of the result. The Refusals table ties
 * each refusal to a language text and a stable code for the text and code functions.
 */
#include "GainByComparison.h"

#include "DetectorFloor.h"
#include "antenna/Measurements.h"
#include "platform/Textes.h"

#include <cmath>

namespace {

struct RefusalNames {
    GainRefusal refusal;
    int text; // base number of the language text
    const char* code;
};

// Each refusal except None appears once; None has no entry, so its text and code come out empty.
constexpr RefusalNames Refusals[] = {
    {GainRefusal::EmptyReference, 610, "empty_reference_plane"},
    {GainRefusal::EmptyUnderTest, 611, "empty_plane_under_test"},
    {GainRefusal::ReferenceNotANumber, 612, "reference_not_a_number"},
    {GainRefusal::UnderTestNotANumber, 613, "under_test_not_a_number"},
    {GainRefusal::ReferenceGainNotANumber, 614, "reference_gain_not_a_number"},
    {GainRefusal::BothAtFloor, 740, "both_at_floor"},
    {GainRefusal::BothAtFullScale, 741, "both_at_full_scale"},
};

const RefusalNames* NamesOf(GainRefusal refusal) {
    for (const RefusalNames& names : Refusals) {
        if (names.refusal == refusal)
            return &names;
    }
    return nullptr;
}

// The sense in which a peak at a limit bounds the gain. A peak at the floor
// may truly be lower, at the ceiling higher; the gain rises with the level
// under test and falls with the reference level.
PatternFigure::Kind BoundOf(PeakLimit limit, bool underTest) {
    if (limit == PeakLimit::Within)
        return PatternFigure::Kind::Exact;
    // If the under-test peak is at the floor, its true level may be lower, so the gain may be
    // lower and is AtMost. If the reference is at the floor, the gain may be higher and is
    // AtLeast.
    const bool higherTrueLevel = limit == PeakLimit::AtCeiling;
    return higherTrueLevel == underTest ? PatternFigure::Kind::AtLeast
                                        : PatternFigure::Kind::AtMost;
}

bool Finite(const GainPlane& plane) {
    return std::isfinite(plane.mslDb) && std::isfinite(plane.attenuationDb);
}

} // namespace

double GainInDbi(double gain, GainUnit unit) {
    return unit == GainUnit::Dbd ? gain + DipoleGainDbi : gain;
}

GainPlane GainPlaneOf(const TPlan& plane) {
    return {plane.Empty, plane.MSL, plane.Attenuation, DetectorFloorDb(plane.Attenuation)};
}

PeakLimit PeakLimitOf(const GainPlane& plane) {
    // A peak at or below either the detector's floor for its attenuation or the pattern floor
    // counts as at the floor.
    if (plane.mslDb <= plane.floorDb || plane.mslDb <= PatternFloorDb)
        return PeakLimit::AtFloor;
    if (plane.mslDb >= DetectorCeilingDb)
        return PeakLimit::AtCeiling;
    return PeakLimit::Within;
}

GainResult GainByComparison(double referenceGainDbi, const GainPlane& reference,
                            const GainPlane& underTest) {
    GainResult result;
    result.referenceGainDbi = referenceGainDbi;
    // The first failing check names the refusal. The levels, limits and detector difference then
    // keep their defaults, so the detector difference stays 0.
    if (reference.empty)
        result.refusal = GainRefusal::EmptyReference;
    else if (underTest.empty)
        result.refusal = GainRefusal::EmptyUnderTest;
    else if (!Finite(reference))
        result.refusal = GainRefusal::ReferenceNotANumber;
    else if (!Finite(underTest))
        result.refusal = GainRefusal::UnderTestNotANumber;
    else if (!std::isfinite(referenceGainDbi))
        result.refusal = GainRefusal::ReferenceGainNotANumber;
    if (result.refusal != GainRefusal::None)
        return result;

    result.referenceLevelDb = reference.mslDb;
    result.underTestLevelDb = underTest.mslDb;
    result.referenceLimit = PeakLimitOf(reference);
    result.underTestLimit = PeakLimitOf(underTest);
    // Under test at -5 dB with 10 dB attenuation and reference at -12 dB with none give |-15 -
    // -12| = 3 dB.
    result.detectorDifferenceDb = std::fabs((underTest.mslDb - underTest.attenuationDb) -
                                            (reference.mslDb - reference.attenuationDb));

    // Peaks at the same limit bound the gain in opposite senses, as each
    // enters the difference with its own sign: no gain can be told. Peaks at
    // opposite limits, or one at a limit, bound it in one sense.
    if (result.referenceLimit != PeakLimit::Within &&
        result.referenceLimit == result.underTestLimit) {
        result.refusal = result.referenceLimit == PeakLimit::AtFloor ? GainRefusal::BothAtFloor
                                                                     : GainRefusal::BothAtFullScale;
        return result;
    }
    // Opposite limits (reference at the floor with under test at the ceiling, or the reverse) give
    // the same sense from either peak. So the reference's sense is used whenever it is not Exact.
    const PatternFigure::Kind fromReference = BoundOf(result.referenceLimit, false);
    const PatternFigure::Kind kind = fromReference != PatternFigure::Kind::Exact
                                         ? fromReference
                                         : BoundOf(result.underTestLimit, true);
    // With a reference of 8 dBi and levels of -12 and -5 dB, the gain is 8 + 7 = 15 dBi.
    result.gain = {kind, referenceGainDbi + result.underTestLevelDb - result.referenceLevelDb};
    return result;
}

QString GainRefusalText(GainRefusal refusal) {
    const RefusalNames* names = NamesOf(refusal);
    return names ? Text(names->text) : QString();
}

QString GainRefusalCode(GainRefusal refusal) {
    const RefusalNames* names = NamesOf(refusal);
    return names ? QString::fromLatin1(names->code) : QString();
}

QString GainBoundText(const GainResult& result) {
    if (result.refusal != GainRefusal::None || result.gain.kind == PatternFigure::Kind::Exact)
        return {};
    QStringList sentences;
    // The under-test peak's sentence comes before the reference's, and the two are joined by a
    // space.
    if (result.underTestLimit == PeakLimit::AtFloor)
        sentences << Text(616);
    else if (result.underTestLimit == PeakLimit::AtCeiling)
        sentences << Text(617);
    if (result.referenceLimit == PeakLimit::AtFloor)
        sentences << Text(618);
    else if (result.referenceLimit == PeakLimit::AtCeiling)
        sentences << Text(619);
    return sentences.join(QLatin1Char(' '));
}
