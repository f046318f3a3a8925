#include "Calibration.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace daq {

namespace {

// A text line is read as at most 99 characters, like the C library's fgets
// with a 100-byte buffer: a longer line leaves its rest for the next read.
constexpr int LineBuffer = 100;

bool readFloat(std::FILE* file, float& value) {
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        return false;
    }
    const std::uint32_t bits =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    value = std::bit_cast<float>(bits);
    return true;
}

bool readCoefficients(std::FILE* file, Calibration& calibration) {
    for (int order = CoefficientCount - 1; order >= 0; --order) {
        if (!readFloat(file, calibration.Coefficients[order])) {
            return false;
        }
    }
    return true;
}

void readSteps(std::FILE* file, Calibration& calibration) {
    for (auto& step : calibration.CalibrationTable) {
        if (!readFloat(file, step.StepAttenuation) || !readFloat(file, step.StepCorrection)) {
            return;
        }
    }
}

} // namespace

void readCalibration(const char* path, Calibration& calibration) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"),
                                                               &std::fclose);
    if (!file) {
        return;
    }
    char line[LineBuffer];
    for (int header = 0; header < 2; ++header) {
        if (std::fgets(line, LineBuffer, file.get()) == nullptr) {
            return;
        }
    }
    if (readCoefficients(file.get(), calibration)) {
        readSteps(file.get(), calibration);
    }
}

} // namespace daq
