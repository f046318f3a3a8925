#pragma once

#include "antenna/Antenna.h"

#include <optional>

// The uncertainty budget of a gain by comparison. Every term is a standard
// uncertainty (one standard deviation) in dB; they are independent, so the
// combined standard uncertainty is their root-sum-square, and the result is
// stated as the expanded uncertainty at the coverage factor GainCoverageFactor.
inline constexpr double GainCoverageFactor = 2.0;

// What the user sets, with the defaults the README states.
struct GainBudgetSettings {
    // The reference antenna's gain as its calibration states it (a standard
    // gain horn's ±0.5 dB at k = 2).
    double referenceGainDb = 0.25;
    // The detector's linearity: the calibration file keeps only the fitted
    // law, so the worst residual of that fit is stated per 10 dB of level
    // difference between the two peaks as the detector read them.
    double linearityDbPer10Db = 0.1;
    // Repeatability of one plane's peak, used for a plane recorded as a single
    // revolution; a plane averaged over revolutions brings its own.
    double repeatabilityDb = 0.1;
    // Pointing of both antennas at the source, and polarisation.
    double alignmentDb = 0.2;
    // Different reflections of the two antennas at the bench's source.
    double mismatchDb = 0.1;
};

struct GainTerms {
    double referenceGainDb = 0.0;
    double linearityDb = 0.0;
    double repeatabilityDb = 0.0;
    double alignmentDb = 0.0;
    double mismatchDb = 0.0;
};

struct GainBudget {
    GainTerms terms;
    // Whether each plane's repeatability came from its spread of revolutions.
    bool referenceFromSpread = false;
    bool underTestFromSpread = false;
    double combinedDb = 0.0; // root-sum-square of the terms (k = 1)
    double expandedDb = 0.0; // combinedDb times the coverage factor
};

// A plane's repeatability from its spread of averaged revolutions: the
// standard uncertainty of the mean of its revolutions, the RMS standard
// deviation over its main lobe divided by the square root of their number.
// Nothing when the plane has no spread.
std::optional<double> SpreadRepeatabilityDb(const TPlan& plane);

// The budget of a comparison whose two peaks the detector read
// detectorDifferenceDb apart, each plane's repeatability its spread's where
// given, else the settings' value. Settings that are no number or negative
// count as 0.
GainBudget BudgetOf(const GainBudgetSettings& settings, double detectorDifferenceDb,
                    std::optional<double> referenceSpreadDb,
                    std::optional<double> underTestSpreadDb);
