/*
 * Turns a plane's 360 levels into the places the graph marks: the back direction, the -3 dB and
 * -10 dB crossings, the first nulls and the highest side lobe. MarksOf returns early with no marks
 * for a plane without signal, and with only the back direction for an omnidirectional one.
 * Otherwise it finds the lobes once and shares them between FirstNulls and the side-lobe loop.
 * AngleAt turns each distance from the peak into an angle.
 */
#include "PatternMarks.h"

#include "PatternLobes.h"
#include "antenna/Measurements.h"

#include <algorithm>
#include <cmath>

namespace {

// The pattern angle at a distance from the peak.
double AngleAt(const PatternLevels& p, double distance) {
    const double angle = std::fmod(p.peak + distance, AngleCount);
    // std::fmod keeps the sign of its first argument, so a step backwards past 0 is wrapped up:
    // with 360 angles, peak 10 and distance -25 give -15, then 345.
    return angle < 0 ? angle + AngleCount : angle;
}

// The crossings of the level dropDb under the peak, one each side.
std::vector<PatternPoint> Crossings(const PatternLevels& p, double dropDb) {
    const double threshold = p.Peak() - dropDb;
    std::vector<PatternPoint> points;
    for (const int dir : {1, -1}) {
        const Crossing c = CrossingSide(p, dir, threshold);
        // When either side has no crossing, neither is marked, so the result holds 0 or 2 points.
        if (!c.found)
            return {};
        const double distance = std::isfinite(c.hi) ? c.hi : c.lo;
        // The backward side is walked with dir -1, so its distance is negated. A threshold under
        // the floor is drawn at PatternFloorDb.
        points.push_back({AngleAt(p, dir * distance), std::max(threshold, PatternFloorDb)});
    }
    return points;
}

std::vector<PatternPoint> FirstNulls(const PatternLevels& p, const PatternLobes& lobes) {
    if (lobes.nulls.empty())
        return {};
    const LevelRun& ahead = lobes.nulls.front();
    const LevelRun& behind = lobes.nulls.back();
    // One null above the floor met on both sides is a single direction.
    if (&ahead == &behind && !AtFloor(ahead.level))
        return {{AngleAt(p, ahead.Middle()), ahead.level}};
    return {{AngleAt(p, NearestNullDistance(ahead, true)), ahead.level},
            {AngleAt(p, NearestNullDistance(behind, false)), behind.level}};
}

} // namespace

PatternMarks MarksOf(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    PatternMarks marks;
    if (!p.signal)
        return marks;
    marks.back = AngleAt(p, AngleCount / 2);
    if (p.omnidirectional)
        return marks;
    marks.halfPower = Crossings(p, 3.0);
    marks.tenDb = Crossings(p, 10.0);
    const PatternLobes lobes = FindLobes(p);
    marks.firstNulls = FirstNulls(p, lobes);
    for (std::size_t i = 0; i < lobes.tops.size(); ++i) {
        const LevelRun& top = lobes.tops[i];
        // Only a strictly higher top replaces the kept one, so on a tie the first top met wins.
        if (static_cast<int>(i) == lobes.backLobe ||
            (marks.highestSideLobe && top.level <= marks.highestSideLobe->level))
            continue;
        marks.highestSideLobe = PatternPoint{AngleAt(p, top.start), top.level};
        marks.sideLobeDb = top.level - p.Peak();
    }
    return marks;
}
