/*
 * Writes detector.dat files byte by byte and checks how readCalibration fills a calibration preset
 * to sevens: two header lines, the ten coefficients from a9 down to a0, then an attenuation and a
 * correction per step, all as little-endian floats.
 */
#include "Calibration.h"
#include "BenchFixtures.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

std::string littleEndian(float value) {
    // Each shift brings the next byte down and the char cast keeps its low eight bits, so the
    // string holds the float's bits low byte first.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

// Coefficients a9..a0 holding their own order, then steps (i, -i) for the first `steps` steps.
std::string calibrationBody(int steps) {
    std::string body;
    for (int order = 9; order >= 0; --order) {
        // Writing each order's own number makes a misplaced coefficient show as a wrong value: a9
        // is the first four bytes.
        body += littleEndian(static_cast<float>(order));
    }
    for (int i = 0; i < steps; ++i) {
        body += littleEndian(static_cast<float>(i)) + littleEndian(static_cast<float>(-i));
    }
    return body;
}

struct CalibrationFile : ::testing::Test {
    testbench::WorkFolder folder;
    daq::Calibration calibration;

    void SetUp() override { fillWithSevens(); }
    void fillWithSevens() {
        calibration.Coefficients.fill(7);
        calibration.CalibrationTable.fill({7, 7});
    }
    void read(const std::string& content) {
        std::ofstream("detector.dat", std::ios::binary) << content;
        daq::readCalibration("detector.dat", calibration);
    }
};

TEST_F(CalibrationFile, MissingFileChangesNothing) {
    daq::readCalibration("detector.dat", calibration);
    EXPECT_EQ(calibration.Coefficients[0], 7);
    EXPECT_EQ(calibration.CalibrationTable[49].StepCorrection, 7);
}

TEST_F(CalibrationFile, HighestOrderComesFirstAndAShortFileFillsWhatItHolds) {
    // One CRLF line and one LF line make the header; three steps fill table entries 0 to 2 and
    // leave entry 3 at 7.
    read("first line\r\nsecond line\n" + calibrationBody(3));
    for (int order = 0; order < 10; ++order) {
        EXPECT_EQ(calibration.Coefficients[order], order);
    }
    EXPECT_EQ(calibration.CalibrationTable[2].StepAttenuation, 2);
    EXPECT_EQ(calibration.CalibrationTable[2].StepCorrection, -2);
    EXPECT_EQ(calibration.CalibrationTable[3].StepAttenuation, 7) << "beyond the file";
}

TEST_F(CalibrationFile, AHeaderLineLongerThan99CharactersCountsAsTwoLines) {
    // 150 characters with one newline are read as two header lines, so the body begins right after
    // that newline.
    read(std::string(150, 'A') + "\n" + calibrationBody(50));
    EXPECT_EQ(calibration.Coefficients[9], 9);
    EXPECT_EQ(calibration.CalibrationTable[49].StepCorrection, -49);
}

TEST_F(CalibrationFile, AFileHoldingANonFiniteValueChangesNothingAndSaysSo) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::size_t offset; // byte offset of the value in the body
        float value;
    };
    // Offsets in the body: a9 at 0, a0 at 9 × 4 = 36, step 0 at 40, and step 49's correction at 40
    // + 49 × 8 + 4 = 436.
    const Case cases[] = {
        {"a9", 0, nan},
        {"a0", 36, inf},
        {"attenuation of step 0", 40, -inf},
        {"correction of step 49", 40 + 49 * 8 + 4, nan},
    };
    for (const Case& c : cases) {
        // Each case starts from sevens again, so an unchanged calibration can be told from a
        // partly read one.
        fillWithSevens();
        std::string body = calibrationBody(50);
        body.replace(c.offset, 4, littleEndian(c.value));
        ::testing::internal::CaptureStderr();
        read("line\nline\n" + body);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Daq: detector.dat holds a value that is not a number; the calibration stays "
                  "as it was\n")
            << c.what;
        EXPECT_EQ(calibration.Coefficients[9], 7) << c.what;
        EXPECT_EQ(calibration.CalibrationTable[0].StepAttenuation, 7) << c.what;
    }
}

} // namespace
