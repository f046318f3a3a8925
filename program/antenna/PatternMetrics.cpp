/*
 * Computes figures of a 360-degree pattern: beamwidths at a drop below the peak, the first-null
 * beamwidth, side-lobe levels, front-to-back and front-to-rear ratios, and directivities from two
 * widths. Each public function builds a Pattern, which floors the levels and finds the peak, then
 * walks outward from the peak in both directions, wrapping round the circle. A floor level only
 * bounds the true level from above, so any figure touched by one comes out as AtLeast or AtMost
 * instead of Exact. A pattern without a main lobe gives no figure.
 */
#include "PatternMetrics.h"

#include "Measurements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a distance with no known upper end; its negation seeds the maximum searches.
constexpr double Unknown = std::numeric_limits<double>::infinity();

// The levels as the figures read them: a level at or under the floor, or no
// finite number, is the floor itself, so that runs of floor levels are equal.
struct Pattern {
    double level[AngleCount];
    int peak = 0;
    bool lobe = false;

    // peak is the first index of the highest level. lobe fails for a flat pattern or one wholly at
    // the floor.
    explicit Pattern(const float (&levels)[AngleCount]) {
        double lowest = Unknown;
        for (int k = 0; k < AngleCount; ++k) {
            const double v = levels[k];
            level[k] = std::isfinite(v) ? std::max(v, PatternFloorDb) : PatternFloorDb;
            if (level[k] > level[peak])
                peak = k;
            lowest = std::min(lowest, level[k]);
        }
        lobe = level[peak] > PatternFloorDb && level[peak] > lowest;
    }

    double Peak() const { return level[peak]; }
    // The level d degrees from the peak, d of either sign.
    double At(int d) const { return level[((peak + d) % AngleCount + AngleCount) % AngleCount]; }
};

bool AtFloor(double level) {
    return level <= PatternFloorDb;
}

// Interval of a distance from the peak: exact when lo equals hi; hi Unknown
// when only the lower end is known.
struct Span {
    double lo = 0.0;
    double hi = 0.0;
    bool found = false;
};

// Interpolates between whole degrees. Example: with threshold -3, a level of -2 at 4 degrees and
// -4 at 5 degrees give 4.5. At a floor level the true level is at most the floor, so the crossing
// lies between d - 1 and the interpolated point; with a threshold under the floor, it lies
// anywhere past d - 1.
Span CrossingSide(const Pattern& p, int dir, double threshold) {
    for (int d = 1; d < AngleCount; ++d) {
        const double prev = p.At(dir * (d - 1));
        const double v = p.At(dir * d);
        if (AtFloor(v)) {
            if (threshold < PatternFloorDb)
                return {d - 1.0, Unknown, true};
            return {d - 1.0, d - 1 + (prev - threshold) / (prev - v), true};
        }
        if (v <= threshold) {
            const double x = d - 1 + (prev - threshold) / (prev - v);
            return {x, x, true};
        }
    }
    return {};
}

// A lower sum of 360 or more gives no width. An unbounded upper end gives AtLeast the lower sum,
// and a bounded inexact span gives AtMost its upper end; for example, [4.5, 4.5] and [6, 7.2] give
// at most 11.7.
PatternFigure WidthOf(const Span& a, const Span& b) {
    if (!a.found || !b.found)
        return {};
    const double lo = a.lo + b.lo;
    const double hi = a.hi + b.hi;
    if (lo >= AngleCount)
        return {};
    if (lo == hi)
        return PatternFigure::Exact(lo);
    if (hi >= AngleCount)
        return PatternFigure::AtLeast(lo);
    return PatternFigure::AtMost(hi);
}

// First local minimum on one side: the run of equal levels where the walk
// out of the peak stops falling. end is the distance of the run's last level.
struct Null {
    int start = 0;
    int end = 0;
    bool found = false;
};

// start moves to each degree where the level falls. Example: levels 0, -5, -10, -10, -8 give the
// null {2, 3}. A side that never rises has no null.
Null NullSide(const Pattern& p, int dir) {
    int start = 0;
    for (int d = 1; d < AngleCount; ++d) {
        const double prev = p.At(dir * (d - 1));
        const double v = p.At(dir * d);
        if (v > prev)
            return {start, d - 1, true};
        if (v < prev)
            start = d;
    }
    return {};
}

struct Nulls {
    Null right;
    Null left;
    bool found = false;
};

Nulls FirstNulls(const Pattern& p) {
    if (!p.lobe)
        return {};
    const Null right = NullSide(p, 1);
    const Null left = NullSide(p, -1);
    // When the two runs together reach 359 degrees, the nulls meet round the back with nothing
    // left between them.
    if (!right.found || !left.found || right.end + left.end >= AngleCount - 1)
        return {};
    return {right, left, true};
}

// Highest level met walking out of a null while the level does not fall,
// the walk staying within the n levels outside the nulls.
double FirstTop(const Pattern& p, int from, int dir, int n) {
    double top = p.At(from);
    for (int i = 1; i < n; ++i) {
        const double v = p.At(from + dir * i);
        if (v < top)
            break;
        top = v;
    }
    return top;
}

// At the floor, the ratio is only bounded below: a peak of -2 gives more than 28.
PatternFigure Ratio(const Pattern& p, double level) {
    if (AtFloor(level))
        return PatternFigure::AtLeast(p.Peak() - PatternFloorDb);
    return PatternFigure::Exact(p.Peak() - level);
}

double ToDb(double ratio) {
    return 10 * std::log10(ratio);
}

// Combines two widths into a directivity that falls as they grow.
PatternFigure FromWidths(const PatternFigure& e, const PatternFigure& h,
                         double (*f)(double, double)) {
    using K = PatternFigure::Kind;
    // AtLeast widths bound the directivity from above, and AtMost widths bound it from below; one
    // of each leaves no figure.
    if (e.kind == K::None || h.kind == K::None || e.value <= 0 || h.value <= 0)
        return {};
    const double d = ToDb(f(e.value, h.value));
    const bool wider = e.kind == K::AtLeast || h.kind == K::AtLeast;
    const bool narrower = e.kind == K::AtMost || h.kind == K::AtMost;
    if (wider && narrower)
        return {};
    if (wider)
        return PatternFigure::AtMost(d);
    if (narrower)
        return PatternFigure::AtLeast(d);
    return PatternFigure::Exact(d);
}

} // namespace

QString PatternFigureText(const PatternFigure& figure, QString (*number)(double)) {
    switch (figure.kind) {
    case PatternFigure::Kind::None:
        return QStringLiteral("-");
    case PatternFigure::Kind::Exact:
        return number(figure.value);
    case PatternFigure::Kind::AtLeast:
        return QStringLiteral("> ") + number(figure.value);
    case PatternFigure::Kind::AtMost:
        return QStringLiteral("< ") + number(figure.value);
    }
    return QStringLiteral("-");
}

PatternFigure BeamwidthAt(const float (&levels)[AngleCount], double dropDb) {
    const Pattern p(levels);
    if (!p.lobe)
        return {};
    const double threshold = p.Peak() - dropDb;
    return WidthOf(CrossingSide(p, 1, threshold), CrossingSide(p, -1, threshold));
}

PatternFigure FirstNullBeamwidth(const float (&levels)[AngleCount]) {
    const Pattern p(levels);
    const Nulls n = FirstNulls(p);
    if (!n.found)
        return {};
    // A null sits in the middle of its flat run. A run at the floor may hide its minimum anywhere,
    // so its near end gives a lower bound. Example: a floor run 10..20 and a run 15..15 give 30
    // from the middles and 25 near, so the result is more than 25.
    const auto middle = [](const Null& x) { return (x.start + x.end) / 2.0; };
    const auto nearest = [&p](const Null& x, int dir) {
        return AtFloor(p.At(dir * x.end)) ? x.start : (x.start + x.end) / 2.0;
    };
    const double nearWidth = nearest(n.right, 1) + nearest(n.left, -1);
    const double width = middle(n.right) + middle(n.left);
    if (nearWidth < width)
        return PatternFigure::AtLeast(nearWidth);
    return PatternFigure::Exact(width);
}

PatternFigure FirstSideLobeLevel(const float (&levels)[AngleCount]) {
    const Pattern p(levels);
    const Nulls n = FirstNulls(p);
    if (!n.found)
        return {};
    // Counts the degrees strictly between the two nulls, going round the back.
    const int outside = AngleCount - 1 - n.right.end - n.left.end;
    const double top = std::max(FirstTop(p, n.right.end + 1, 1, outside),
                                FirstTop(p, -n.left.end - 1, -1, outside));
    return PatternFigure::Exact(top - p.Peak());
}

PatternFigure HighestSideLobeLevel(const float (&levels)[AngleCount]) {
    const Pattern p(levels);
    const Nulls n = FirstNulls(p);
    if (!n.found)
        return {};
    double top = -Unknown;
    for (int d = n.right.end + 1; d < AngleCount - n.left.end; ++d)
        top = std::max(top, p.At(d));
    return PatternFigure::Exact(top - p.Peak());
}

PatternFigure FrontToBack(const float (&levels)[AngleCount]) {
    const Pattern p(levels);
    if (!p.lobe)
        return {};
    return Ratio(p, p.At(180));
}

PatternFigure FrontToRear(const float (&levels)[AngleCount]) {
    const Pattern p(levels);
    if (!p.lobe)
        return {};
    double rear = -Unknown;
    // Takes the highest level within 30 degrees either side of the opposite direction, 61 degrees
    // in all.
    for (int d = 150; d <= 210; ++d)
        rear = std::max(rear, p.At(d));
    return Ratio(p, rear);
}

// An empty plane gives no figure at all. Otherwise figures follow in PlaneMetrics order: widths at
// 3 and 10 dB, first-null width, first and highest side lobes, front-to-back and front-to-rear.
PlaneMetrics MeasurePlane(const TPlan& plane) {
    if (plane.Empty)
        return {};
    return {BeamwidthAt(plane.Data, 3.0),     BeamwidthAt(plane.Data, 10.0),
            FirstNullBeamwidth(plane.Data),   FirstSideLobeLevel(plane.Data),
            HighestSideLobeLevel(plane.Data), FrontToBack(plane.Data),
            FrontToRear(plane.Data)};
}

// Example: exact widths of 60 and 60 give 41253 / 3600 = 11.46, which is 10.59 dB.
PatternFigure KrausDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH) {
    return FromWidths(thetaE, thetaH, [](double e, double h) { return 41253.0 / (e * h); });
}

// Example: exact widths of 60 and 60 give 72815 / 7200 = 10.11, which is 10.05 dB.
PatternFigure TaiPereiraDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH) {
    return FromWidths(thetaE, thetaH, [](double e, double h) { return 72815.0 / (e * e + h * h); });
}

// Reads the raw levels: any level that is not finite, or is at or under -30, counts.
bool HasFloorLevel(const float (&levels)[AngleCount]) {
    return std::any_of(std::begin(levels), std::end(levels),
                       [](float v) { return !std::isfinite(v) || AtFloor(v); });
}

bool HasMainLobe(const float (&levels)[AngleCount]) {
    return Pattern(levels).lobe;
}
