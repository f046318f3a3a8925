#include "PatternMetrics.h"

#include "PatternLobes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

PatternFigure NotApplying(FigureReason why) {
    return PatternFigure::NotApplying(why);
}

// The reason shared by every figure of a plane without a main lobe, or of a
// damaged one (its highest level lies above full scale); Applies when the
// plane has a main lobe.
FigureReason MainLobeReason(const PatternLevels& p) {
    if (AboveFullScale(p.Peak()))
        return FigureReason::LevelAboveFullScale;
    return p.signal ? FigureReason::Applies : FigureReason::NoMainLobe;
}

// The same for the figures of the main lobe's shape: widths and side lobes.
FigureReason ShapeReason(const PatternLevels& p) {
    if (const FigureReason why = MainLobeReason(p); why != FigureReason::Applies)
        return why;
    return p.omnidirectional ? FigureReason::Omnidirectional : FigureReason::Applies;
}

PatternFigure WidthOf(const Crossing& a, const Crossing& b) {
    if (!a.found || !b.found)
        return NotApplying(FigureReason::NeverFallsSoFar);
    const double lo = a.lo + b.lo;
    const double hi = a.hi + b.hi;
    if (lo >= AngleCount)
        return NotApplying(FigureReason::NeverFallsSoFar);
    if (lo == hi)
        return PatternFigure::Exact(lo);
    if (hi >= AngleCount)
        return PatternFigure::AtLeast(lo);
    return PatternFigure::AtMost(hi);
}

PatternFigure Beamwidth(const PatternLevels& p, double dropDb) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    const double threshold = p.Peak() - dropDb;
    return WidthOf(CrossingSide(p, 1, threshold), CrossingSide(p, -1, threshold));
}

PatternFigure FirstNullWidth(const PatternLevels& p, const PatternLobes& lobes) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    if (lobes.nulls.empty())
        return NotApplying(FigureReason::NoNullEachSide);
    // Distances from the peak: the first null towards growing angles, and the
    // first the other way, the last of the walk.
    const LevelRun& ahead = lobes.nulls.front();
    const LevelRun& behind = lobes.nulls.back();
    const double width = ahead.Middle() + (AngleCount - behind.Middle());
    const double nearWidth =
        NearestNullDistance(ahead, true) + (AngleCount - NearestNullDistance(behind, false));
    if (nearWidth < width)
        return PatternFigure::AtLeast(nearWidth);
    if (width >= AngleCount)
        return NotApplying(FigureReason::NoNullEachSide);
    return PatternFigure::Exact(width);
}

bool IsSideLobe(const PatternLobes& lobes, std::size_t i) {
    return static_cast<int>(i) != lobes.backLobe;
}

// The side lobe of a top relative to the peak; NoSideLobe for no top.
PatternFigure SideLobe(const PatternLevels& p, std::optional<double> top) {
    if (!top)
        return NotApplying(FigureReason::NoSideLobe);
    return PatternFigure::Exact(*top - p.Peak());
}

void KeepHigher(std::optional<double>& top, double level) {
    top = top ? std::max(*top, level) : level;
}

PatternFigure FirstSideLobe(const PatternLevels& p, const PatternLobes& lobes) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    const std::size_t n = lobes.tops.size();
    std::optional<double> top;
    for (const std::size_t i : {std::size_t{0}, n - 1}) {
        if (n > 0 && IsSideLobe(lobes, i))
            KeepHigher(top, lobes.tops[i].level);
    }
    return SideLobe(p, top);
}

PatternFigure HighestSideLobe(const PatternLevels& p, const PatternLobes& lobes) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    std::optional<double> top;
    for (std::size_t i = 0; i < lobes.tops.size(); ++i) {
        if (IsSideLobe(lobes, i))
            KeepHigher(top, lobes.tops[i].level);
    }
    return SideLobe(p, top);
}

PatternFigure Ratio(const PatternLevels& p, double level) {
    if (AtFloor(level))
        return PatternFigure::AtLeast(p.Peak() - PatternFloorDb);
    return PatternFigure::Exact(p.Peak() - level);
}

PatternFigure Back(const PatternLevels& p) {
    if (const FigureReason why = MainLobeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    return Ratio(p, p.At(AngleCount / 2));
}

PatternFigure Rear(const PatternLevels& p) {
    if (const FigureReason why = MainLobeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    double rear = p.At(150);
    for (int d = 151; d <= 210; ++d)
        rear = std::max(rear, p.At(d));
    return Ratio(p, rear);
}

} // namespace

PatternFigure BeamwidthAt(const float (&levels)[AngleCount], double dropDb) {
    return Beamwidth(PatternLevels(levels), dropDb);
}

PatternFigure FirstNullBeamwidth(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    return FirstNullWidth(p, FindLobes(p));
}

PatternFigure FirstSideLobeLevel(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    return FirstSideLobe(p, FindLobes(p));
}

PatternFigure HighestSideLobeLevel(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    return HighestSideLobe(p, FindLobes(p));
}

PatternFigure FrontToBack(const float (&levels)[AngleCount]) {
    return Back(PatternLevels(levels));
}

PatternFigure FrontToRear(const float (&levels)[AngleCount]) {
    return Rear(PatternLevels(levels));
}

PlaneMetrics MeasurePlane(const TPlan& plane) {
    if (plane.Empty) {
        const PatternFigure empty = NotApplying(FigureReason::EmptyPlane);
        return {empty, empty, empty, empty, empty, empty, empty};
    }
    const PatternLevels p(plane.Data);
    const PatternLobes lobes = FindLobes(p);
    return {Beamwidth(p, 3.0),
            Beamwidth(p, 10.0),
            FirstNullWidth(p, lobes),
            FirstSideLobe(p, lobes),
            HighestSideLobe(p, lobes),
            Back(p),
            Rear(p)};
}

bool HasFloorLevel(const float (&levels)[AngleCount]) {
    return std::any_of(std::begin(levels), std::end(levels),
                       [](float v) { return !std::isfinite(v) || AtFloor(v); });
}
