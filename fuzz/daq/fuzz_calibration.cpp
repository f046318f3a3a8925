// Feeds arbitrary bytes to the detector calibration reader, through a file
// detector.dat in memory, and checks the result against the file's layout:
// two lines of at most 99 characters, then a9..a0 and the fifty steps as
// little-endian floats; a short file fills what it holds, a file holding a
// value that is no finite number changes nothing.
#include "MemoryFile.h"

#include "Calibration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float Before = 7;
constexpr std::size_t ValueCount = daq::CoefficientCount + 2 * daq::CalibrationSteps;

// Where the floats start after two lines read as the C library's fgets reads
// them with a 100-byte buffer; nothing is read when a line is missing.
std::optional<std::size_t> BodyStart(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    for (int line = 0; line < 2; ++line) {
        if (at >= size)
            return std::nullopt;
        const std::size_t end = std::min(size, at + 99);
        while (at < end && data[at++] != '\n') {
        }
    }
    return at;
}

std::vector<float> Values(const daq::Calibration& calibration) {
    std::vector<float> values(calibration.Coefficients.rbegin(), calibration.Coefficients.rend());
    for (const auto& step : calibration.CalibrationTable) {
        values.push_back(step.StepAttenuation);
        values.push_back(step.StepCorrection);
    }
    return values;
}

// What the file's layout says the calibration becomes.
std::vector<float> Expected(const std::uint8_t* data, std::size_t size) {
    std::vector<float> values(ValueCount, Before);
    const std::optional<std::size_t> body = BodyStart(data, size);
    if (!body)
        return values;
    const std::size_t whole = std::min((size - *body) / 4, ValueCount);
    std::vector<float> read = values;
    for (std::size_t i = 0; i < whole; ++i) {
        const std::uint8_t* bytes = data + *body + 4 * i;
        read[i] = std::bit_cast<float>(
            static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                       static_cast<std::uint32_t>(bytes[3]) << 24));
        if (!std::isfinite(read[i]))
            return values;
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteMemoryFile("detector.dat", data, size);
    daq::Calibration calibration;
    calibration.Coefficients.fill(Before);
    calibration.CalibrationTable.fill({Before, Before});
    daq::readCalibration(path.c_str(), calibration);
    if (Values(calibration) != Expected(data, size))
        std::abort();
    return 0;
}
