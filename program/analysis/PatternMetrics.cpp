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

// The highest of some levels, and whether it only bounds the true highest
// from above: when every level at that height is an upper bound.
struct Highest {
    double level = 0.0;
    bool upperBound = false;
};

void KeepHigher(std::optional<Highest>& top, double level, bool upperBound) {
    if (!top || level > top->level)
        top = Highest{level, upperBound};
    else if (level == top->level)
        top->upperBound = top->upperBound && upperBound;
}

// A level relative to the peak: a side lobe's top, AtMost when the top is an
// upper bound; NoSideLobe for no top.
PatternFigure SideLobe(const PatternLevels& p, const std::optional<Highest>& top) {
    if (!top)
        return NotApplying(FigureReason::NoSideLobe);
    const double relative = top->level - p.Peak();
    return top->upperBound ? PatternFigure::AtMost(relative) : PatternFigure::Exact(relative);
}

void KeepHigherTop(std::optional<Highest>& top, const PatternLevels& p, const LevelRun& run) {
    KeepHigher(top, run.level, p.UpperBoundAt(run.start));
}

PatternFigure FirstSideLobe(const PatternLevels& p, const PatternLobes& lobes) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    const std::size_t n = lobes.tops.size();
    std::optional<Highest> top;
    for (const std::size_t i : {std::size_t{0}, n - 1}) {
        if (n > 0 && IsSideLobe(lobes, i))
            KeepHigherTop(top, p, lobes.tops[i]);
    }
    return SideLobe(p, top);
}

PatternFigure HighestSideLobe(const PatternLevels& p, const PatternLobes& lobes) {
    if (const FigureReason why = ShapeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    std::optional<Highest> top;
    for (std::size_t i = 0; i < lobes.tops.size(); ++i) {
        if (IsSideLobe(lobes, i))
            KeepHigherTop(top, p, lobes.tops[i]);
    }
    return SideLobe(p, top);
}

// The peak against a level: AtLeast when the level is an upper bound.
PatternFigure Ratio(const PatternLevels& p, const Highest& level) {
    const double ratio = p.Peak() - level.level;
    return level.upperBound ? PatternFigure::AtLeast(ratio) : PatternFigure::Exact(ratio);
}

PatternFigure Back(const PatternLevels& p) {
    if (const FigureReason why = MainLobeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    const int back = AngleCount / 2;
    return Ratio(p, {p.At(back), p.UpperBoundAt(back)});
}

PatternFigure Rear(const PatternLevels& p) {
    if (const FigureReason why = MainLobeReason(p); why != FigureReason::Applies)
        return NotApplying(why);
    std::optional<Highest> rear;
    for (int d = 150; d <= 210; ++d)
        KeepHigher(rear, p.At(d), p.UpperBoundAt(d));
    return Ratio(p, *rear);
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
    const PatternLevels p(plane);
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

bool HasUpperBoundLevel(const TPlan& plane) {
    const PatternLevels p(plane);
    return std::any_of(std::begin(p.upperBound), std::end(p.upperBound),
                       [](bool bound) { return bound; });
}
