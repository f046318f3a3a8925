/*
 * Models slow bench faults as functions of elapsed time and angle. reflectionDirection swings a
 * direction sinusoidally. levelDb adds a Gaussian reflection lobe in power and a linear drift in
 * dB to a pattern level. turnLevelDb picks a per-turn offset from a list. Each depends only on the
 * struct's fields and its arguments, so the caller supplies the time and the angle.
 */
#include "BenchFaults.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr double ReflectionCentreDeg = 120.0;
constexpr double ReflectionSwingDeg = 40.0;
constexpr double ReflectionPeriodMs = 210000.0;
// Standard deviation of the reflection's Gaussian lobe, degrees.
constexpr double ReflectionSpreadDeg = 4.0;

// Signed difference of two directions, -180..180 degrees.
double AngleBetween(double a, double b) {
    // std::remainder rounds to the nearest multiple, so directions 350 and 10 give -20, not 340,
    // and the lobe is measured the short way round.
    return std::remainder(a - b, 360.0);
}

} // namespace

double BenchFaults::reflectionDirection(double elapsedMs) {
    return ReflectionCentreDeg +
           ReflectionSwingDeg * std::sin(2 * std::numbers::pi * elapsedMs / ReflectionPeriodMs);
}

double BenchFaults::levelDb(double patternDb, double degrees, double elapsedMs) const {
    double level = patternDb;
    if (reflectionDb) {
        const double off = AngleBetween(degrees, reflectionDirection(elapsedMs));
        const double reflected = std::pow(10.0, *reflectionDb / 10.0) *
                                 std::exp(-0.5 * std::pow(off / ReflectionSpreadDeg, 2));
        // The sum is taken in linear power, not dB: a pattern at -30 dB on the peak of a -20 dB
        // reflection gives 10*log10(0.001+0.01), about -19.6 dB.
        level = 10.0 * std::log10(std::pow(10.0, patternDb / 10.0) + reflected);
    }
    return level + driftDbPerMinute * elapsedMs / 60000.0;
}

double BenchFaults::turnLevelDb(double degreesPastStart) const {
    if (turnLevelsDb.empty())
        return 0.0;
    // Negative angles clamp to turn 0. At 725 degrees the turn is 2, and any turn past the list's
    // end uses its last value.
    const double turn = std::floor(std::max(degreesPastStart, 0.0) / 360.0);
    const auto last = static_cast<double>(turnLevelsDb.size() - 1);
    return turnLevelsDb[static_cast<std::size_t>(std::min(turn, last))];
}

} // namespace sim
