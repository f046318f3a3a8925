#pragma once

#include "PatternFigure.h"
#include "antenna/Antenna.h"

// Gain by comparison (substitution): a reference antenna of known gain and the
// antenna under test are measured in the same set-up (distance, frequency,
// transmitter, detector). The detector calibration adds the attenuator's
// step back into every level it reads, so a plane's MSL is the level of its
// peak whatever attenuation was in force when it was recorded, and
//   G(under test) = G(reference) + MSL(under test) - MSL(reference),
// all in dB, the gains in dBi. The attenuation only tells what the detector
// itself saw (MSL less the attenuation), over which its linearity counts.

// A half-wave dipole's gain over the isotropic radiator: dBd + 2.15 = dBi.
inline constexpr double DipoleGainDbi = 2.15;

enum class GainUnit { Dbi, Dbd };

// A gain stated in unit, in dBi.
double GainInDbi(double gain, GainUnit unit);

// Where a plane's peak sits on the detector's scale. The bench reads nothing
// below its floor nor above its full scale: a peak at either only bounds the
// true level. The floor is the level the detector reads when it sees nothing
// at the plane's attenuation (DetectorFloor.h), -30 dB or above.
enum class PeakLimit { Within, AtFloor, AtCeiling };

// The bench's full scale: the detector reads no level above 0 dB.
inline constexpr double DetectorCeilingDb = 0.0;

// Why the gain cannot be given at all.
enum class GainRefusal {
    None,
    EmptyReference,          // the reference plane holds no pattern
    EmptyUnderTest,          // the antenna under test's plane holds no pattern
    ReferenceNotANumber,     // the reference plane's MSL or attenuation is no number
    UnderTestNotANumber,     // the same of the antenna under test's plane
    ReferenceGainNotANumber, // the reference antenna's stated gain is no number
    BothAtFloor,             // both peaks at the detector's floor: one bounds the gain
                             // from below, the other from above
    BothAtFullScale,         // both peaks at the detector's full scale: the same
};

// What the formula takes of a plane.
struct GainPlane {
    bool empty = true;
    double mslDb = PatternFloorDb;
    double attenuationDb = 0.0;
    // The detector's floor at that attenuation.
    double floorDb = PatternFloorDb;
};

// A plane's peak and attenuation, with the floor in force for that
// attenuation under the calibration in the program's folder.
GainPlane GainPlaneOf(const TPlan& plane);

PeakLimit PeakLimitOf(const GainPlane& plane);

struct GainResult {
    GainRefusal refusal = GainRefusal::None;
    // dBi; Exact, AtLeast or AtMost when a peak sits at a limit; None when refused.
    PatternFigure gain;
    double referenceGainDbi = 0.0;
    double referenceLevelDb = 0.0; // the reference's peak level, its MSL
    double underTestLevelDb = 0.0; // the same of the antenna under test
    PeakLimit referenceLimit = PeakLimit::Within;
    PeakLimit underTestLimit = PeakLimit::Within;
    // The level difference the detector itself saw between the two peaks
    // (each MSL less its attenuation), over which its linearity counts.
    double detectorDifferenceDb = 0.0;
};

GainResult GainByComparison(double referenceGainDbi, const GainPlane& reference,
                            const GainPlane& underTest);

// The refusal in the current language, as the dialog shows it.
QString GainRefusalText(GainRefusal refusal);
// The refusal as `orbitscan gain --json` writes it: stable for scripts.
QString GainRefusalCode(GainRefusal refusal);
// A sentence that says a bound and which peak made it one; empty for an
// exact gain.
QString GainBoundText(const GainResult& result);
