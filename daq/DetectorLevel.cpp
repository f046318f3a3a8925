#include "DetectorLevel.h"

#include <cmath>

namespace daq {

namespace {

constexpr double FullScaleLog = 3.612253;
constexpr float LowestLevel = -30;
constexpr float HighestLevel = 0;

double uncalibratedDb(double count) {
    return 10 * (std::log10(count) - FullScaleLog);
}

} // namespace

double detectorCount(std::uint16_t raw) {
    double count = 0;
    if (raw >= 16384) {
        count = raw - 16384;
    } else if (raw >= 8192) {
        count = (raw - 8192) * 0.125;
    } else {
        count = raw * 0.0625;
    }
    return count <= 0 ? 1 : count;
}

float testBenchLevel(double count) {
    const float level = static_cast<float>(uncalibratedDb(count));
    return level < LowestLevel ? LowestLevel : level;
}

float calibratedLevel(double count, const Calibration& calibration, int step) {
    const CalibrationStep& correction = calibration.CalibrationTable[step];
    const auto& a = calibration.Coefficients;
    // x is kept single-precision for the powers, as the detector polynomial was fitted so.
    const float x = static_cast<float>(uncalibratedDb(count) + correction.StepAttenuation);
    double y = a[0] + a[1] * static_cast<double>(x);
    for (int order = 2; order < CoefficientCount; ++order) {
        y += a[order] * std::pow(static_cast<double>(x), order);
    }
    y -= correction.StepCorrection;
    // A polynomial that overflows (inf - inf, 0 x inf) gives no level at all:
    // it reads as the bottom of the scale, like a count too small to measure.
    if (std::isnan(y) || y < LowestLevel) {
        return LowestLevel;
    }
    if (y > HighestLevel) {
        return HighestLevel;
    }
    return static_cast<float>(y);
}

} // namespace daq
