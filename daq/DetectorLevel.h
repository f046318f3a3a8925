#pragma once

#include "Calibration.h"

#include <cstdint>

namespace daq {

// The detector count carried by a raw word of the module. The word's range
// says the scale: 16384.. counts whole units, 8192.. eighths, below that
// sixteenths. A count of 0 is taken as 1 so that its logarithm exists.
double detectorCount(std::uint16_t raw);

// The detector count in dB before calibration, not below -30.
float testBenchLevel(double count);

// The detector count in dB through the calibration at an attenuator step,
// clamped to -30..0; -30 when the polynomial gives no number.
float calibratedLevel(double count, const Calibration& calibration, int step);

} // namespace daq
