/*
 * Turns a reference into a shape normalised to its own peak and lays that shape onto a plane's
 * whole degrees. The constructor gives the model the reference's cut, then scans Raw over one turn
 * in PeakStepDeg steps for the first highest level; Db reads Raw relative to that peak.
 * AlignedReferenceLevels puts offset 0 on the target degree and clamps to ReferenceFloorDb..0.
 * AlignedPlaneReference keeps the recent results per thread, keyed by the reference block and the
 * MSP.
 */
#include "ReferenceShape.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr double PeakStepDeg = 0.05;
constexpr int PeakSteps = 7200; // 360 / PeakStepDeg

double Wrap360(double angle) {
    double wrapped = std::fmod(angle, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

} // namespace

ReferenceShape::ReferenceShape(const TPlaneReference& reference) : reference_(reference) {
    // The cut is held by the reference, not the model, and must be copied before the first Raw
    // call.
    reference_.model.cut = reference.cut;
    peakDb_ = Raw(0.0);
    // The strict > keeps the first highest angle; angle 0 is already the starting candidate.
    for (int i = 1; i < PeakSteps; ++i) {
        const double angle = i * PeakStepDeg;
        if (const double db = Raw(angle); db > peakDb_) {
            peakDb_ = db;
            peak_ = angle;
        }
    }
}

double ReferenceShape::Raw(double angleDeg) const {
    if (reference_.source == TPlaneReference::Source::Model)
        return ReferenceFieldDb(reference_.model, angleDeg);
    const double wrapped = Wrap360(angleDeg);
    // The modulo keeps the index in range when the wrap rounds up to 360. At 359.5 the level lies
    // halfway between the last entry and entry 0.
    const int below = static_cast<int>(std::floor(wrapped)) % AngleCount;
    const double fraction = wrapped - std::floor(wrapped);
    const auto& levels = reference_.necLevels;
    const double a = levels[static_cast<std::size_t>(below)];
    const double b = levels[static_cast<std::size_t>((below + 1) % AngleCount)];
    return a + (b - a) * fraction;
}

double ReferenceShape::Db(double offsetDeg) const {
    // Levels deeper than -1000 dB relative to the peak are held at -1000, the same marker as a
    // zero of the field.
    return std::max(-1000.0, Raw(peak_ + offsetDeg) - peakDb_);
}

std::array<float, AngleCount> AlignedReferenceLevels(const ReferenceShape& shape,
                                                     double targetDeg) {
    // The target is rounded to a whole degree. For a target of 90, k = 90 reads the peak and k = 0
    // reads 90° before it.
    const int target = static_cast<int>(std::nearbyint(Wrap360(targetDeg))) % AngleCount;
    std::array<float, AngleCount> levels{};
    for (int k = 0; k < AngleCount; ++k) {
        const double db = shape.Db(static_cast<double>(k - target));
        levels[static_cast<std::size_t>(k)] =
            std::clamp(static_cast<float>(db), ReferenceFloorDb, 0.0f);
    }
    return levels;
}

double ReferenceTargetAngle(const TPlaneReference& reference, const TPlan& plan) {
    if (reference.alignAngle)
        return Wrap360(*reference.alignAngle);
    // A negative MSP wraps forward, so -1 gives 359.
    return static_cast<double>(((plan.MSP % AngleCount) + AngleCount) % AngleCount);
}

std::optional<std::array<float, AngleCount>> AlignedPlaneReference(const TPlan& plan) {
    struct Alignment {
        QJsonValue block;
        std::int32_t msp;
        std::optional<std::array<float, AngleCount>> levels;
    };
    // Room for a reference on every plane the views can show at once.
    constexpr std::size_t Kept = 64;
    // The cache is per thread, so it needs no locking. The MSP is part of the key because it sets
    // the target when alignAngle is absent. The newest entry is at the front, and a missing
    // alignment is cached too.
    thread_local std::deque<Alignment> recent;

    const QJsonValue block = plan.Extras.value(QLatin1String(ReferenceKey));
    if (block.isUndefined())
        return std::nullopt;
    for (const Alignment& alignment : recent) {
        if (alignment.msp == plan.MSP && alignment.block == block)
            return alignment.levels;
    }
    std::optional<std::array<float, AngleCount>> levels;
    if (const std::optional<TPlaneReference> reference = PlaneReferenceOf(plan))
        levels = AlignedReferenceLevels(ReferenceShape(*reference),
                                        ReferenceTargetAngle(*reference, plan));
    recent.push_front({block, plan.MSP, levels});
    if (recent.size() > Kept)
        recent.pop_back();
    return levels;
}
