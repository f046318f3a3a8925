/*
 * Reads the detector calibration. It skips two text lines with fgets, then reads ten coefficients
 * from a9 down to a0, followed by up to fifty attenuation and correction pairs, all as
 * little-endian floats. Everything is read into a copy. The copy replaces the caller's calibration
 * only when every value in it is finite; otherwise a message box names the file.
 */
#include "Calibration.h"

#include "platform/MessageBox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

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
    // Bytes are put together low first, so 00 00 80 3F give 0x3F800000, which is 1.0f. bytes[3] is
    // widened to 32 bits before the shift so that the shift by 24 stays unsigned.
    const std::uint32_t bits =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    value = std::bit_cast<float>(bits);
    return true;
}

bool readCoefficients(std::FILE* file, Calibration& calibration) {
    // Coefficients[9] is filled first, as the file lists the highest order first. A short read
    // stops here, leaving the lower orders as they were.
    for (int order = CoefficientCount - 1; order >= 0; --order) {
        if (!readFloat(file, calibration.Coefficients[order])) {
            return false;
        }
    }
    return true;
}

void readSteps(std::FILE* file, Calibration& calibration) {
    for (auto& step : calibration.CalibrationTable) {
        // Pairs fill from step 0. If a file ends between the two values, that step keeps a new
        // attenuation with its old correction, and later steps stay unchanged.
        if (!readFloat(file, step.StepAttenuation) || !readFloat(file, step.StepCorrection)) {
            return;
        }
    }
}

bool allFinite(const Calibration& calibration) {
    const auto finite = [](float value) { return std::isfinite(value); };
    return std::all_of(calibration.Coefficients.begin(), calibration.Coefficients.end(), finite) &&
           std::all_of(calibration.CalibrationTable.begin(), calibration.CalibrationTable.end(),
                       [&](const CalibrationStep& step) {
                           return finite(step.StepAttenuation) && finite(step.StepCorrection);
                       });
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
        // A file with fewer than two lines changes nothing.
        if (std::fgets(line, LineBuffer, file.get()) == nullptr) {
            return;
        }
    }
    // Read into a copy: a damaged file must not leave half a calibration behind.
    Calibration read = calibration;
    // Steps are read only once all ten coefficients have come in.
    if (readCoefficients(file.get(), read)) {
        readSteps(file.get(), read);
    }
    // The check covers the whole copy, so values kept from before count as well as those just
    // read.
    if (!allFinite(read)) {
        const std::string text =
            std::string(path) +
            " holds a value that is not a number; the calibration stays as it was";
        showMessageBox(text.c_str(), "Daq");
        return;
    }
    calibration = read;
}

} // namespace daq
