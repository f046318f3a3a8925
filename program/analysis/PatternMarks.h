#pragma once

#include "antenna/Antenna.h"

#include <optional>
#include <vector>

// A place on a pattern: a pattern angle (degrees, 0 to under 360, possibly
// fractional) and a level in dB on the plane's own scale.
struct PatternPoint {
    double angle = 0.0;
    double level = 0.0;
};

// Where the figures of a plane lie, for the graph to mark them: the places
// the Pattern Metrics window measures between. A crossing the floor hides is
// marked where the levels above the floor end; a null at the floor where its
// floor levels begin, seen from the peak.
struct PatternMarks {
    std::vector<PatternPoint> halfPower;  // the -3 dB crossings, 0 or 2
    std::vector<PatternPoint> tenDb;      // the -10 dB crossings, 0 or 2
    std::vector<PatternPoint> firstNulls; // 0, 1 (one null met on both sides) or 2
    std::optional<PatternPoint> highestSideLobe;
    double sideLobeDb = 0.0; // its level relative to the peak
    // The direction 180 degrees from the peak, which front-to-back measures;
    // none for a plane without a main lobe.
    std::optional<double> back;
};

// The marks of 360 levels; none for levels without a main lobe.
PatternMarks MarksOf(const float (&levels)[AngleCount]);
