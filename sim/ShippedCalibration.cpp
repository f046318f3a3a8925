/*
 * Builds the simulated bench's calibration in code and writes it as a text header followed by
 * little-endian floats: coefficients from the highest order down, then each attenuation step as a
 * pair.
 */
#include "ShippedCalibration.h"

#include <bit>
#include <cstdint>
#include <fstream>

namespace sim {

daq::Calibration shippedCalibration() {
    daq::Calibration calibration;
    calibration.Coefficients[1] = 1.0f;
    calibration.Coefficients[2] = 0.004f;
    // Step n attenuates n dB with a correction of 0.02 n dB, so step 7 holds 7 and 0.14.
    for (int step = 0; step < daq::CalibrationSteps; ++step) {
        calibration.CalibrationTable[step].StepAttenuation = static_cast<float>(step);
        calibration.CalibrationTable[step].StepCorrection = 0.02f * static_cast<float>(step);
    }
    return calibration;
}

namespace {

void putFloat(std::ofstream& out, float value) {
    // The bytes come from the bit pattern by shifts, so the file is little-endian whatever the
    // host's byte order.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8),
                           static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
    out.write(bytes, sizeof bytes);
}

} // namespace

bool writeCalibration(const std::string& path, const daq::Calibration& calibration) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "ORBITSCAN simulated bench: detector and attenuator calibration\n"
        << "detector polynomial a9..a0, then 50 steps of attenuation and correction (dB)\n";
    for (int order = daq::CoefficientCount - 1; order >= 0; --order) {
        putFloat(out, calibration.Coefficients[order]);
    }
    for (const auto& step : calibration.CalibrationTable) {
        putFloat(out, step.StepAttenuation);
        putFloat(out, step.StepCorrection);
    }
    return static_cast<bool>(out.flush());
}

} // namespace sim
