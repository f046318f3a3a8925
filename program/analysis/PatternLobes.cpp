/*
 * Reads a plane's levels and cuts its pattern into lobes. PatternLevels clamps each level to the
 * floor, marks the upper bounds and finds the peak. At and UpperBoundAt then address the levels by
 * signed distance from that peak, wrapping round the circle. CrossingSide walks one side from the
 * peak to the first level at or under a threshold. FindLobes walks the whole circle once with a
 * Search that alternately looks for a null and for a top.
 */
#include "PatternLobes.h"

#include "antenna/Measurements.h"
#include "antenna/PlaneSpread.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The double modulo keeps negative distances in 0..359: peak 5 and d = -10 give 355.
int DegreeAt(int peak, int d) {
    return ((peak + d) % AngleCount + AngleCount) % AngleCount;
}

} // namespace

PatternLevels::PatternLevels(const float (&levels)[AngleCount]) {
    Read(levels);
}

// Upper bounds from the spread are set before Read, which only adds to them. Without a spread,
// only the floor levels are bounds.
PatternLevels::PatternLevels(const TPlan& plane) {
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plane);
    if (spread) {
        for (int k = 0; k < AngleCount; ++k) {
            const float lowest = spread->Min[static_cast<std::size_t>(k)];
            upperBound[k] = !std::isfinite(lowest) || AtFloor(lowest);
        }
    }
    Read(plane.Data);
}

void PatternLevels::Read(const float (&levels)[AngleCount]) {
    double lowest = 0.0;
    bool anyBound = false;
    for (int k = 0; k < AngleCount; ++k) {
        const double v = levels[k];
        level[k] = std::isfinite(v) ? std::max(v, PatternFloorDb) : PatternFloorDb;
        upperBound[k] = upperBound[k] || AtFloor(level[k]);
        anyBound = anyBound || upperBound[k];
        // The strict comparison keeps the first of equal highest levels.
        if (level[k] > level[peak])
            peak = k;
        lowest = k == 0 ? level[k] : std::min(lowest, level[k]);
    }
    signal = !AtFloor(Peak()) && !AboveFullScale(Peak());
    // For example, a peak of -2 dB and a lowest level of -4.5 dB give -4.5 > -5, so the plane
    // counts as all round, unless some level is an upper bound.
    omnidirectional = signal && !anyBound && lowest > Peak() - 3.0;
}

double PatternLevels::At(int d) const {
    return level[DegreeAt(peak, d)];
}

bool PatternLevels::UpperBoundAt(int d) const {
    return upperBound[DegreeAt(peak, d)];
}

bool AtFloor(double level) {
    return level <= PatternFloorDb;
}

// The walk runs d = 1..359 from the peak in direction dir. For example, prev -8, v -12 and
// threshold -10 give x = d - 1 + 2/4 = d - 0.5.
Crossing CrossingSide(const PatternLevels& p, int dir, double threshold) {
    for (int d = 1; d < AngleCount; ++d) {
        const double prev = p.At(dir * (d - 1));
        const double v = p.At(dir * d);
        if (p.UpperBoundAt(dir * d)) {
            if (threshold < v)
                return {d - 1.0, std::numeric_limits<double>::infinity(), true};
            // When d > 1 the step before did not return, so prev lies above the threshold and the
            // divisor is positive.
            return {d - 1.0, d - 1 + (prev - threshold) / (prev - v), true};
        }
        if (v <= threshold) {
            const double x = d - 1 + (prev - threshold) / (prev - v);
            return {x, x, true};
        }
    }
    // found is false: the level stays above the threshold for 359 degrees.
    return {};
}

namespace {

// The walk's search: the lowest level since the last top, or the highest
// since the last null, until the level turns back far enough to confirm it.
class Search {
public:
    Search(bool forNull, double level, int d) : forNull_(forNull), run_{d, d, level} {}

    // Takes the level at distance d; true once it confirms the run.
    bool Take(double level, int d) {
        // A strictly deeper or higher level restarts the run at d.
        if (forNull_ ? level < run_.level : level > run_.level) {
            run_ = {d, d, level};
            return false;
        }
        // A null spans every place it is met; a top stays at its first.
        if (forNull_ && level == run_.level) {
            run_.end = d;
            return false;
        }
        // A null at -30 dB, for example, is confirmed once the level comes back to -27 dB or
        // higher.
        return forNull_ ? level >= run_.level + NullProminenceDb
                        : level <= run_.level - NullProminenceDb;
    }

    const LevelRun& Run() const { return run_; }

private:
    bool forNull_;
    LevelRun run_;
};

} // namespace

PatternLobes FindLobes(const PatternLevels& p) {
    PatternLobes lobes;
    if (!p.signal)
        return lobes;
    Search search(true, p.At(1), 1);
    // Back at the peak (distance 360) the last null is confirmed: the peak is
    // the highest level.
    for (int d = 2; d <= AngleCount; ++d) {
        const double v = p.At(d);
        if (!search.Take(v, d))
            continue;
        // Equal counts mean the search just confirmed was for a null. The next search starts from
        // the level that confirmed it.
        const bool wasNull = lobes.nulls.size() == lobes.tops.size();
        (wasNull ? lobes.nulls : lobes.tops).push_back(search.Run());
        search = Search(!wasNull, v, d);
    }
    const int back = AngleCount / 2;
    for (std::size_t i = 0; i < lobes.tops.size(); ++i) {
        // Only the lobe whose bounding nulls enclose distance 180 strictly can match.
        if (lobes.nulls[i].end < back && back < lobes.nulls[i + 1].start)
            lobes.backLobe = static_cast<int>(i);
    }
    return lobes;
}

double NearestNullDistance(const LevelRun& null, bool ahead) {
    // A null above the floor is a real minimum, so its middle is used.
    if (!AtFloor(null.level))
        return null.Middle();
    return ahead ? null.start : null.end;
}
