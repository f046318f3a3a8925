#pragma once

#include "antenna/Antenna.h"

#include <array>
#include <optional>
#include <vector>

// The spread of a plane recorded as the power mean of several revolutions:
// per degree the standard deviation of the powers about their mean, relative
// to it, in dB (analysis/RevolutionAverage.h), and the lowest and highest
// level seen, and the half-power width of each revolution. Kept in
// the plane's extra block SpreadKey; the plane's own levels are the mean.
struct TPlaneSpread {
    int Revolutions = 0;
    std::array<float, AngleCount> Sd{};
    std::array<float, AngleCount> Min{};
    std::array<float, AngleCount> Max{};
    // Degrees, one per revolution; a revolution whose width could not be
    // measured is left out.
    std::vector<float> HalfPowerWidths;
};

inline constexpr char SpreadKey[] = "spread";

// The plane's spread, or nothing when it has none or its block is not a
// spread of two or more revolutions with 360 values in each list, every
// number one a float can hold.
std::optional<TPlaneSpread> PlaneSpreadOf(const TPlan& plan);

// Stores the spread in the plane's extras, replacing any other.
void SetPlaneSpread(TPlan& plan, const TPlaneSpread& spread);

// Removes the plane's spread (a new single revolution replaces the mean).
void ClearPlaneSpread(TPlan& plan);

// Gives `to` the spread of `from`, or none when `from` has none: the spread
// goes with the levels it was measured with.
void CopyPlaneSpread(const TPlan& from, TPlan& to);

// Turns the spread by n degrees as the levels turn: what was at degree k is
// then at k + n.
void RotatePlaneSpread(TPlan& plan, int n);
