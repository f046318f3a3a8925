#pragma once

#include "GainMeasurement.h"

#include <optional>

// A gain by comparison kept with the plane of the antenna under test, in its
// extra block PlaneGainKey (AntennaExtras.h): what the printout and the
// antenna file carry. Only a gain that was given (exact or a bound) is kept.
struct TPlaneGain {
    PatternFigure GainDbi; // Exact, AtLeast or AtMost
    double ExpandedDb = 0.0;
    double CoverageFactor = GainCoverageFactor;
    GainTerms Terms;
    bool ReferenceFromSpread = false;
    bool UnderTestFromSpread = false;
    // The reference: where it was measured ("horn.ant, E") and its stated gain.
    QString Reference;
    double ReferenceGainDbi = 0.0;
    double ReferenceLevelDb = 0.0; // MSL + attenuation of the reference
    double UnderTestLevelDb = 0.0; // MSL + attenuation of this plane
};

inline constexpr char PlaneGainKey[] = "gain";

// The record of a measurement; nothing when it was refused.
std::optional<TPlaneGain> PlaneGainFrom(const GainMeasurement& measurement,
                                        const QString& reference);

// The plane's gain, or nothing when it has none or its block is malformed.
std::optional<TPlaneGain> PlaneGainOf(const TPlan& plane);

// Stores the gain in the plane's extras, replacing any other.
void SetPlaneGain(TPlan& plane, const TPlaneGain& gain);

// Removes the plane's gain: a new measurement of the plane makes it stale.
void ClearPlaneGain(TPlan& plane);
