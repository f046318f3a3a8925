#pragma once

#include "PatternFigure.h"
#include "PatternMetrics.h"
#include "ReferenceShape.h"

#include <optional>

// The figures of a reference pattern itself, read on a 0.01 degree grid with
// no floor, so that they are the theory's: the half-power width (at exactly
// half the power, -3.01 dB, as the textbook gives it), the width
// between the first nulls (the first minimum on each side of the peak) and
// the highest side lobe relative to the peak (the lobes between the first
// nulls' far sides, less the one that holds the back direction, as for a
// measured plane).
struct ReferenceTheory {
    PatternFigure halfPowerWidth;
    PatternFigure firstNullWidth;
    PatternFigure highestSideLobe;
};

ReferenceTheory TheoryFigures(const ReferenceShape& shape);

// How a measured plane departs from its reference, in dB: the root mean
// square and the largest difference over the measured main lobe (MainLobe.h)
// and over the whole circle. Both patterns are read relative to their peak
// and held at the measurement's floor (-30 dB under full scale, so nearer the
// peak when the peak lies under full scale), so that a level the bench cannot
// see differs from nothing. For a cosⁿ reference, the n whose pattern fits
// the measured main lobe best (least squares in dB).
struct ReferenceComparison {
    TPlaneReference reference;
    ReferenceTheory theory;
    PlaneMetrics measured;
    double alignedPeakDeg = 0.0;
    bool hasMainLobe = false;
    double mainLobeRmsDb = 0.0;
    double mainLobeLargestDb = 0.0;
    double circleRmsDb = 0.0;
    double circleLargestDb = 0.0;
    std::optional<double> cosExponent;
};

// Nothing when the plane is empty or has no reference.
std::optional<ReferenceComparison> CompareWithReference(const TPlan& plane);

// The n of cosⁿθ (power) that fits the main lobe of the levels best; nothing
// without a main lobe narrower than the front half.
std::optional<double> FitCosExponent(const float (&levels)[AngleCount]);
