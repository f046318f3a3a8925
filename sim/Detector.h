#pragma once

#include "Calibration.h"

#include <cstdint>
#include <optional>
#include <random>

namespace sim {

// The attenuator and the detector of the bench. The detector's law is the
// inverse of the calibration polynomial, so that the library, reading the
// same calibration, gets back the level that reached the antenna (within the
// noise and the resolution of the raw word).
class Detector {
public:
    explicit Detector(const daq::Calibration& calibration, double noiseDb = 0, unsigned seed = 1);

    // The attenuator takes its setting in half-dB steps.
    void setAttenuator(std::uint8_t halfDecibels) { attenuator = halfDecibels; }
    std::uint8_t attenuatorSetting() const { return attenuator; }

    // The raw word the module reports for a received level in dB relative to
    // the detector's full scale: a count with its range in the top bits.
    std::uint16_t rawWord(double levelDb);
    // A raw word reported whatever the level (a stuck or faulty detector).
    void force(std::optional<std::uint16_t> raw) { forced = raw; }

private:
    double polynomial(double x) const;
    double detectorDb(double levelDb) const;

    daq::Calibration calibration;
    std::uint8_t attenuator = 0;
    std::optional<std::uint16_t> forced;
    std::normal_distribution<double> noise;
    bool noisy;
    std::mt19937 random;
};

// The raw word of a detector count, in the finest of the three ranges that holds it.
std::uint16_t encodeCount(double count);

} // namespace sim
