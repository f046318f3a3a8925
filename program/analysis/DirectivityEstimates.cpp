/*
 * Turns pattern figures into directivity estimates in dBi, each an exact value, a one-sided bound
 * or a reason why it does not apply. The beam formulas take both planes' half-power widths through
 * FromWidths, and the omnidirectional ones take the single width that BeamBesideOmnidirectional
 * picks through FromWidth. Both paths end in Falling, which turns the bound on a width into the
 * opposite bound on the directivity. CutsFigure and IntegralFigure wrap a two-cut integral
 * computed elsewhere, and EstimateDirectivity gathers all five for an E/H folder, passing the
 * integral through as given.
 */
#include "DirectivityEstimates.h"

#include "PatternLobes.h"
#include "PatternMetrics.h"

#include <cmath>

namespace {

using Kind = PatternFigure::Kind;

double ToDb(double ratio) {
    // Power ratio to dB, for example 34.38 gives 15.36.
    return 10 * std::log10(ratio);
}

// A directivity that falls as the widths grow, bounded the other way round
// from them. A width bounded to at least nothing (a beam that dives under the
// floor at once) bounds no directivity.
PatternFigure Falling(double directivityDb, bool wider, bool narrower) {
    // Widths bounded in opposite senses leave the directivity open both ways, and a ratio that is
    // infinite, zero or negative has no finite dB value; both cases count as hidden by the floor.
    if ((wider && narrower) || !std::isfinite(directivityDb))
        return PatternFigure::NotApplying(FigureReason::HiddenByFloor);
    if (wider)
        return PatternFigure::AtMost(directivityDb);
    if (narrower)
        return PatternFigure::AtLeast(directivityDb);
    return PatternFigure::Exact(directivityDb);
}

PatternFigure FromWidths(const PatternFigure& e, const PatternFigure& h,
                         double (*f)(double, double)) {
    for (const PatternFigure* width : {&e, &h}) {
        // When neither width applies, the E width's reason is reported before the H width's.
        if (width->kind == Kind::None)
            return PatternFigure::NotApplying(width->reason);
    }
    // Kraus with thetaE at least 30 degrees and thetaH exactly 40 gives 41253 / 1200 = 34.38,
    // which is 15.36 dB. Because one width may be wider, the result is AtMost 15.36.
    return Falling(ToDb(f(e.value, h.value)), e.kind == Kind::AtLeast || h.kind == Kind::AtLeast,
                   e.kind == Kind::AtMost || h.kind == Kind::AtMost);
}

PatternFigure FromWidth(const PatternFigure& theta, double (*f)(double)) {
    if (theta.kind == Kind::None)
        return PatternFigure::NotApplying(theta.reason);
    return Falling(ToDb(f(theta.value)), theta.kind == Kind::AtLeast, theta.kind == Kind::AtMost);
}

// Why no estimate of a folder applies, from its first plane that has no main
// lobe or is damaged; Applies when both have one.
FigureReason FolderReason(const TPlan& e, const TPlan& h) {
    // Every check runs on E before any runs on H, so a damaged E plane hides whatever is wrong
    // with H.
    for (const TPlan* plane : {&e, &h}) {
        if (plane->Empty)
            return FigureReason::EmptyPlane;
        if (FirstLevelAboveFullScale(plane->Data) >= 0)
            return FigureReason::LevelAboveFullScale;
        if (!PatternLevels(plane->Data).signal)
            return FigureReason::NoMainLobe;
    }
    return FigureReason::Applies;
}

// The half-power width of the plane that has a beam when the other is
// omnidirectional; the reason why not otherwise.
PatternFigure BeamBesideOmnidirectional(const TPlan& e, const TPlan& h) {
    if (const FigureReason why = FolderReason(e, h); why != FigureReason::Applies)
        return PatternFigure::NotApplying(why);
    const bool omniE = PatternLevels(e).omnidirectional;
    const bool omniH = PatternLevels(h).omnidirectional;
    // Both omnidirectional or neither: the one-plane formulas need exactly one beam.
    if (omniE == omniH)
        return PatternFigure::NotApplying(omniE ? FigureReason::BothOmnidirectional
                                                : FigureReason::NotOmnidirectional);
    return MeasurePlane(omniE ? h : e).halfPowerWidth;
}

} // namespace

PatternFigure KrausDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH) {
    return FromWidths(thetaE, thetaH, [](double e, double h) { return 41253.0 / (e * h); });
}

PatternFigure TaiPereiraDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH) {
    return FromWidths(thetaE, thetaH, [](double e, double h) { return 72815.0 / (e * e + h * h); });
}

PatternFigure McDonaldDirectivity(const PatternFigure& theta) {
    // Where 101 / (theta - 0.0027 theta^2) stops falling.
    constexpr double widest = 1 / (2 * 0.0027);
    // A width past about 185.2 degrees, where the denominator peaks, is refused before the
    // formula. A width that does not apply falls through and passes on its own reason.
    if (theta.kind != Kind::None && theta.value > widest)
        return PatternFigure::NotApplying(FigureReason::TooWideForEstimate);
    return FromWidth(theta, [](double t) { return 101.0 / (t - 0.0027 * t * t); });
}

PatternFigure PozarDirectivity(const PatternFigure& theta) {
    // At theta 60, 191 sqrt(0.818 + 0.0167) - 172.4 = 2.10, which is about 3.22 dB.
    return FromWidth(theta, [](double t) { return -172.4 + 191.0 * std::sqrt(0.818 + 1.0 / t); });
}

PatternFigure CutsFigure(const float (&e)[AngleCount], const float (&h)[AngleCount],
                         double integralDb) {
    if (FirstLevelAboveFullScale(e) >= 0 || FirstLevelAboveFullScale(h) >= 0)
        return PatternFigure::NotApplying(FigureReason::LevelAboveFullScale);
    if (HasFloorLevel(e) || HasFloorLevel(h))
        return PatternFigure::AtLeast(integralDb);
    return PatternFigure::Exact(integralDb);
}

PatternFigure IntegralFigure(const TPlan& e, const TPlan& h, double integralDb) {
    if (const FigureReason why = FolderReason(e, h); why != FigureReason::Applies)
        return PatternFigure::NotApplying(why);
    if (HasUpperBoundLevel(e) || HasUpperBoundLevel(h))
        return PatternFigure::AtLeast(integralDb);
    return PatternFigure::Exact(integralDb);
}

FolderDirectivity EstimateDirectivity(const TPlan& e, const TPlan& h,
                                      const PatternFigure& integral) {
    const PatternFigure thetaE = MeasurePlane(e).halfPowerWidth;
    const PatternFigure thetaH = MeasurePlane(h).halfPowerWidth;
    // Both widths are measured whatever the planes are, so a plane with no half-power width makes
    // the Kraus and Tai-Pereira entries carry that width's reason.
    const PatternFigure beam = BeamBesideOmnidirectional(e, h);
    return {KrausDirectivity(thetaE, thetaH), TaiPereiraDirectivity(thetaE, thetaH),
            McDonaldDirectivity(beam), PozarDirectivity(beam), integral};
}
