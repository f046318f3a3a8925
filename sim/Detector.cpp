#include "Detector.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double FullScaleLog = 3.612253;
constexpr double LowestX = -100;
constexpr double HighestX = 100;
constexpr double HighestCount = 65535 - 16384;

} // namespace

std::uint16_t encodeCount(double count) {
    if (count < 512) {
        return static_cast<std::uint16_t>(std::min(std::lround(std::max(count, 0.0) * 16), 8191L));
    }
    if (count < 1024) {
        return static_cast<std::uint16_t>(8192 + std::min(std::lround(count * 8), 8191L));
    }
    return static_cast<std::uint16_t>(16384 + std::lround(std::min(count, HighestCount)));
}

Detector::Detector(const daq::Calibration& calibration, double noiseDb, unsigned seed)
    : calibration(calibration), noise(0.0, noiseDb > 0 ? noiseDb : 1.0), noisy(noiseDb > 0),
      random(seed) {}

double Detector::polynomial(double x) const {
    double y = 0;
    for (int order = daq::CoefficientCount - 1; order >= 0; --order) {
        y = y * x + calibration.Coefficients[order];
    }
    return y;
}

// The attenuator step whose setting is the attenuator's: its attenuation is
// what the library adds back and its correction what it takes off.
double Detector::detectorDb(double levelDb) const {
    double attenuation = attenuator / 2.0;
    double correction = 0;
    for (const auto& step : calibration.CalibrationTable) {
        if (static_cast<int>(2.0 * step.StepAttenuation) == attenuator) {
            attenuation = step.StepAttenuation;
            correction = step.StepCorrection;
            break;
        }
    }
    // The calibration polynomial rises over the detector's range: bisect for
    // the detector reading it turns into the wanted level.
    const double wanted = levelDb + correction;
    double low = LowestX;
    double high = HighestX;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (polynomial(middle) < wanted ? low : high) = middle;
    }
    return (low + high) / 2 - attenuation;
}

std::uint16_t Detector::rawWord(double levelDb) {
    if (forced) {
        return *forced;
    }
    const double received = levelDb + (noisy ? noise(random) : 0.0);
    const double count = std::pow(10.0, detectorDb(received) / 10.0 + FullScaleLog);
    return encodeCount(count);
}

} // namespace sim
