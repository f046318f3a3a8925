#pragma once

#include "antenna/PlaneSpread.h"

#include <array>
#include <vector>

// The levels of one recorded revolution, in dB, one per degree.
using TRevolutionLevels = std::array<float, AngleCount>;

// Several revolutions of one run folded into one pattern: per degree the
// mean in linear power written back in dB, and the spread of the levels.
struct TRevolutionAverage {
    TRevolutionLevels Mean{};
    TPlaneSpread Spread;
};

// A small deviation of a power relative to its mean, in dB: 10 / ln 10 dB per
// unit, so that a spread of a few tenths of a dB reads as the standard
// deviation of the levels in dB would.
inline constexpr double DbPerRelativePower = 4.3429448190325183;

// Averages the revolutions degree by degree. The mean is taken over the
// powers 10^(L/10), never over the dB values, so a deep null in one turn
// does not drag the level down. The standard deviation is taken about that
// same mean: the sample (n - 1) deviation of the powers relative to their
// mean, in dB (DbPerRelativePower), 0 for a single revolution. The lowest and
// highest levels are those seen; a lowest level at the floor marks a degree
// whose mean only bounds the true one from above (a turn there may have been
// lower), which the figures of the plane keep as a bound. Each revolution's
// half-power width (degrees, around its own maximum) is kept when both
// crossings are found. No revolution gives an average of nothing:
// Spread.Revolutions is 0.
TRevolutionAverage AverageRevolutions(const std::vector<TRevolutionLevels>& revolutions);

// Writes an average into a plane as a finished revolution would leave it: the
// mean levels, MSL and MSP by the running maximum in recording order (from the
// degree after startAngle round to startAngle itself, so among equal levels
// the first recorded wins), the half-power angles, and the spread when the
// average holds two revolutions or more (a single one keeps no spread).
void ApplyAverage(TPlan& plane, const TRevolutionAverage& average, int startAngle);
