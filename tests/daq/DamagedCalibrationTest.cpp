/*
 * Feeds readCalibration damaged detector.dat files and checks that every value stays finite. The
 * floats the file holds whole are taken only when all of them are finite, and everything else
 * keeps the preset seven. Read writes the bytes, presets sevens and swallows what the reader
 * prints on standard error.
 */
#include "BenchFixtures.h"
#include "Calibration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float Seven = 7;

std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 99;
    for (char& byte : bytes) {
        // A linear congruential step from a fixed seed, so the garbage is the same on every run;
        // the top byte of each state is kept.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

float FloatOf(const char* bytes) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, bytes, 4); // the file and this machine are little-endian
    return std::bit_cast<float>(bits);
}

// Every value the calibration holds, a9 first as the file has them.
std::vector<float> Values(const daq::Calibration& calibration) {
    std::vector<float> values(calibration.Coefficients.rbegin(), calibration.Coefficients.rend());
    for (const auto& step : calibration.CalibrationTable) {
        values.push_back(step.StepAttenuation);
        values.push_back(step.StepCorrection);
    }
    return values;
}

daq::Calibration Sevens() {
    daq::Calibration calibration;
    calibration.Coefficients.fill(Seven);
    calibration.CalibrationTable.fill({Seven, Seven});
    return calibration;
}

daq::Calibration Read(const std::string& bytes) {
    std::ofstream("detector.dat", std::ios::binary) << bytes;
    daq::Calibration calibration = Sevens();
    ::testing::internal::CaptureStderr();
    daq::readCalibration("detector.dat", calibration);
    ::testing::internal::GetCapturedStderr();
    return calibration;
}

} // namespace

// Whatever a damaged file holds, the calibration keeps finite values: those
// the file holds whole in their places, the old ones for the rest.
TEST(DamagedCalibration, DamagedFilesFillWhatTheyHoldWholeAndNothingElse) {
    testbench::WorkFolder folder;
    const struct {
        const char* what;
        std::string bytes;
        std::size_t bodyAt; // where the floats start; npos: nothing is read
    } cases[] = {
        {"empty", "", std::string::npos},
        {"truncated in the first line", "detector calibr", std::string::npos},
        {"truncated in the second line", "line\nsecond li", std::string::npos},
        {"truncated in the coefficients", "line\nline\n" + std::string(17, '\x40'), 10},
        {"a line of megabytes", std::string(4 << 20, 'A'), 2 * 99},
        {"NUL and undefined code page bytes in the lines",
         std::string("\x81\0\x8D\n\x8F\x90\x9D\n", 8) + std::string(440, '\x3F'), 8},
        {"binary garbage", Garbage(64 * 1024), 0},
    };
    for (const auto& c : cases) {
        const std::vector<float> values = Values(Read(c.bytes));
        // Finiteness is asserted for every case, garbage included.
        for (const float value : values)
            ASSERT_TRUE(std::isfinite(value)) << c.what;
        if (c.bodyAt == std::string::npos) {
            EXPECT_EQ(values, Values(Sevens())) << c.what;
            continue;
        }
        if (c.bodyAt == 0)
            continue; // where garbage breaks its lines is its own affair
        // For the truncated coefficients, (27 − 10) / 4 = 4 whole floats come from the file and
        // the lone last byte is dropped; for the megabyte line the floats start after two
        // 99-character header lines, at 198, and whole is capped at 110.
        const std::size_t whole = std::min<std::size_t>((c.bytes.size() - c.bodyAt) / 4, 110);
        // One non-finite whole float makes the reader keep the old calibration entirely, so the
        // expected values fall back to seven everywhere.
        bool allFinite = true;
        for (std::size_t i = 0; i < whole; ++i)
            allFinite = allFinite && std::isfinite(FloatOf(c.bytes.data() + c.bodyAt + 4 * i));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float expected =
                allFinite && i < whole ? FloatOf(c.bytes.data() + c.bodyAt + 4 * i) : Seven;
            EXPECT_EQ(values[i], expected) << c.what << ", value " << i;
        }
    }
}

TEST(DamagedCalibration, AFolderInPlaceOfTheFileChangesNothing) {
    testbench::WorkFolder folder;
    // A folder under the file's name must leave every value at seven.
    std::filesystem::create_directory("detector.dat");
    daq::Calibration calibration = Sevens();
    daq::readCalibration("detector.dat", calibration);
    EXPECT_EQ(Values(calibration), Values(Sevens()));
}
