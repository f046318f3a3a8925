#pragma once

#include "antenna/Antenna.h"

#include <optional>

// How repeatable a plane averaged over several revolutions is: the largest
// and the root-mean-square standard deviation (dB) over its main lobe
// (MainLobe.h), and the spread of the half-power width over the revolutions
// (the sample standard deviation and the range, degrees; 0 with fewer than
// two widths).
struct SpreadFigures {
    int revolutions = 0;
    double largestSdDb = 0.0;
    double rmsSdDb = 0.0;
    int widthCount = 0;
    double widthSdDeg = 0.0;
    double widthMinDeg = 0.0;
    double widthMaxDeg = 0.0;
};

// Nothing when the plane has no spread or no main lobe.
std::optional<SpreadFigures> MeasureSpread(const TPlan& plane);
