#pragma once

#include "PlaneReference.h"

#include <array>

// A reference pattern as a function of the angle from its own peak,
// normalised to 0 dB there: a model evaluated at any angle, a NEC cut
// interpolated linearly in dB between its whole degrees. The peak is found
// on a 0.05 degree grid (the first highest, from the cut's 0 degree), so a
// model whose beam leaves broadside (an array with a progressive phase, a
// long dipole) is aligned by its real peak.
class ReferenceShape {
public:
    explicit ReferenceShape(const TPlaneReference& reference);

    // dB relative to the peak (0 at the peak, -1000 at a zero of the field)
    // offsetDeg degrees from the peak, either way.
    double Db(double offsetDeg) const;

    // The cut's own angle of the peak, degrees 0..360.
    double PeakAngle() const { return peak_; }

private:
    double Raw(double angleDeg) const;

    TPlaneReference reference_;
    double peak_ = 0.0;
    double peakDb_ = 0.0;
};

// The bench's floor: levels at or under it read as the floor.
inline constexpr float ReferenceFloorDb = -30.0f;

// The reference as the bench would record it: one level per whole degree,
// 0 dB at its peak, the peak on degree targetDeg (rounded), levels under
// -30 dB at -30.
std::array<float, AngleCount> AlignedReferenceLevels(const ReferenceShape& shape, double targetDeg);

// Where the plane's reference puts its peak: its own angle, or the plane's
// MSP (wrapped into 0..359).
double ReferenceTargetAngle(const TPlaneReference& reference, const TPlan& plan);

// The plane's reference aligned onto it; nothing without a reference. The
// views ask for it on every redraw (ten times a second during a run), and
// aligning a reference searches its peak over thousands of angles: the last
// alignments are kept, each for its reference block and the plane's MSP.
std::optional<std::array<float, AngleCount>> AlignedPlaneReference(const TPlan& plan);
