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

// Averages the revolutions degree by degree. The mean is taken over the
// powers 10^(L/10), never over the dB values, so a deep null in one turn
// does not drag the level down; the standard deviation (sample, n - 1) is of
// the dB values, 0 for a single revolution, and the lowest and highest levels
// are those seen. Each revolution's half-power width (degrees, around its own
// maximum) is kept when both crossings are found. No revolution gives an
// average of nothing: Spread.Revolutions is 0.
TRevolutionAverage AverageRevolutions(const std::vector<TRevolutionLevels>& revolutions);

// Writes an average into a plane as a finished revolution would leave it: the
// mean levels, MSL and MSP by the running maximum in recording order (from the
// degree after startAngle round to startAngle itself, so among equal levels
// the first recorded wins), the half-power angles, and the spread when the
// average holds two revolutions or more (a single one keeps no spread).
void ApplyAverage(TPlan& plane, const TRevolutionAverage& average, int startAngle);
