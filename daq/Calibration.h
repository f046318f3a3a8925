#pragma once

#include <array>

namespace daq {

constexpr int CalibrationSteps = 50;
constexpr int CoefficientCount = 10;

// Attenuation of one attenuator step and the detector correction that goes with it, in dB.
struct CalibrationStep {
    float StepAttenuation = 0;
    float StepCorrection = 0;
};

// The detector calibration: the polynomial a0..a9 that turns a detector level
// into dB and the attenuator's steps. All zero until a calibration file is read.
struct Calibration {
    std::array<float, CoefficientCount> Coefficients{}; // a0 first
    std::array<CalibrationStep, CalibrationSteps> CalibrationTable{};
};

// Reads a calibration file ("detector.dat"): two text lines, then a9..a0 and
// the fifty steps as 32-bit little-endian floats. A missing file changes
// nothing; a short one fills what it holds, in that order. A file holding a
// NaN or an infinity is damaged: it changes nothing and says so on standard error.
void readCalibration(const char* path, Calibration& calibration);

} // namespace daq
