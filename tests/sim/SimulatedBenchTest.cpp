/*
 * Checks the parts of the simulated measuring bench one by one: the positioner's timing, the
 * built-in antenna patterns, the detector's raw encoding and its round trip through the shipped
 * calibration, the pattern file readers, and a module that answers the read command from a
 * pattern, a detector and a positioner. ReadLevel drives the module's byte protocol the way the
 * library does.
 */
#include "Detector.h"
#include "DetectorLevel.h"
#include "Module.h"
#include "ModuleProtocol.h"
#include "PatternFile.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "ShippedCalibration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Times are in milliseconds at 6 degrees a second. From 350, one second gives 356, and 2.5 s gives
// 365, reported as 5. The pause holds it from 2.5 s to 9 s, so at 10 s it reads 11, and it has
// turned 15 + 6 = 21 degrees in all.
TEST(Positioner, TurnsAtItsSpeedWrapsAndHoldsWhenPausedOrStopped) {
    sim::Positioner positioner(6.0);
    positioner.place(0, 350);
    positioner.run(0, 3);
    EXPECT_EQ(positioner.reportedAngle(1000), 356);
    EXPECT_EQ(positioner.reportedAngle(2500), 5);
    EXPECT_DOUBLE_EQ(positioner.turnedAt(2500), 15) << "past 360 without wrapping";
    positioner.pause(2500, true);
    EXPECT_DOUBLE_EQ(positioner.angleAt(9000), 5);
    positioner.pause(9000, false);
    EXPECT_DOUBLE_EQ(positioner.angleAt(10000), 11);
    positioner.stop(10000);
    EXPECT_DOUBLE_EQ(positioner.angleAt(60000), 11);
    EXPECT_DOUBLE_EQ(positioner.turnedAt(60000), 21) << "the pause held it";
    EXPECT_EQ(positioner.runOffset(), 3);
    positioner.run(60000, 0);
    EXPECT_DOUBLE_EQ(positioner.turnedAt(61000), 6) << "counted from the new run";
}

// Every built-in pattern peaks at 0 dB straight ahead, stays within [-40, 0] dB and repeats every
// 360 degrees. An unknown name gives nullptr.
TEST(PatternModel, BuiltInPatternsPeakAheadWithTheirOwnShape) {
    for (const char* name : {"horn", "dipole", "yagi"}) {
        const auto pattern = sim::makeBuiltInPattern(name);
        ASSERT_NE(pattern, nullptr) << name;
        EXPECT_NEAR(pattern->levelDb(0), 0, 1e-9) << name;
        for (int a = 0; a < 360; ++a) {
            EXPECT_LE(pattern->levelDb(a), 1e-9) << name << " " << a;
            EXPECT_GE(pattern->levelDb(a), -40) << name << " " << a;
        }
    }
    const auto horn = sim::makeBuiltInPattern("horn");
    EXPECT_NEAR(horn->levelDb(15), -3, 1e-9) << "30 degrees half-power width";
    EXPECT_NEAR(horn->levelDb(345), -3, 1e-9);
    const auto dipole = sim::makeBuiltInPattern("dipole");
    EXPECT_NEAR(dipole->levelDb(180), 0, 1e-9);
    EXPECT_LT(dipole->levelDb(90), -30);
    const auto yagi = sim::makeBuiltInPattern("yagi");
    EXPECT_LT(yagi->levelDb(180), -10) << "front to back";
    for (const char* name : {"horn", "dipole", "yagi"}) {
        const auto pattern = sim::makeBuiltInPattern(name);
        for (const double a : {0.0, 0.5, 90.0, 179.5, 180.0, 270.0, 359.5}) {
            EXPECT_NEAR(pattern->levelDb(a), pattern->levelDb(a - 360), 1e-9) << name << " " << a;
            EXPECT_NEAR(pattern->levelDb(a), pattern->levelDb(a + 360), 1e-9) << name << " " << a;
        }
    }
    EXPECT_EQ(sim::makeBuiltInPattern("helix"), nullptr);
}

// Traced: 409 fits the finest range and is stored times 16 (6544); 511.99 lands on 8191, the top
// of that range; 700 becomes 8192 + 700 * 8; 2000 becomes 16384 + 2000; a huge count saturates at
// 65535.
TEST(Detector, RawWordsGoInTheFinestRangeThatHoldsTheCount) {
    struct Case {
        double count;
        std::uint16_t raw;
    };
    for (const Case c : {Case{409, 409 * 16}, Case{2000, 16384 + 2000}, Case{700, 8192 + 5600},
                         Case{20, 320}, Case{511.99, 8191}, Case{1e9, 65535}, Case{0, 0}}) {
        EXPECT_EQ(sim::encodeCount(c.count), c.raw) << c.count;
    }
}

TEST(Detector, TheLibraryReadsBackTheLevelThroughTheShippedCalibration) {
    const auto calibration = sim::shippedCalibration();
    sim::Detector detector(calibration);
    for (const int step : {0, 5, 10}) {
        // The attenuator byte is twice the calibration step, as in ReadLevel.
        detector.setAttenuator(static_cast<std::uint8_t>(2 * step));
        // Down to -20 dB the detector count is large enough for a tenth of a dB.
        for (double level = -20; level <= 0; level += 0.5) {
            const double count = daq::detectorCount(detector.rawWord(level));
            EXPECT_NEAR(daq::calibratedLevel(count, calibration, step), level, 0.1)
                << "step " << step << " level " << level;
        }
    }
}

TEST(Detector, NoiseSpreadsReadingsAroundTheLevel) {
    const auto calibration = sim::shippedCalibration();
    // Noise of 0.5 with the fixed seed 42, so the statistics below repeat on every run. Over 4000
    // readings the mean error stays near 0 and the RMS error near 0.5 dB.
    sim::Detector detector(calibration, 0.5, 42);
    double sum = 0;
    double squares = 0;
    constexpr int samples = 4000;
    for (int i = 0; i < samples; ++i) {
        const double count = daq::detectorCount(detector.rawWord(-10));
        const double error = daq::calibratedLevel(count, calibration, 0) + 10;
        sum += error;
        squares += error * error;
    }
    EXPECT_NEAR(sum / samples, 0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / samples), 0.5, 0.05);
}

TEST(PatternFile, ReadsTheFirstColumnOfAnExportedTextFile) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp ? tmp : "/tmp") + "/pattern.txt";
    {
        std::ofstream out(path);
        // Levels of -a/12 dB; the header lines before the column titles must be skipped.
        out << "Kor-Wave ORBITSCAN File 1.2\r\nAntenna Type : horn\r\n\r\nAngle\tE\tH\r\n";
        for (int a = 0; a < 360; ++a) {
            out << a << '\t' << -a / 12.0 << "\t-1.00\r\n";
        }
    }
    const auto levels = sim::readTextPattern(path);
    ASSERT_TRUE(levels.has_value());
    EXPECT_NEAR((*levels)[0], 0, 1e-9);
    EXPECT_NEAR((*levels)[359], -359 / 12.0, 1e-4);
    sim::TabulatedPattern pattern(*levels);
    // 12.5 degrees lies between two rows, so the pattern interpolates to -12.5/12.
    EXPECT_NEAR(pattern.levelDb(12.5), -12.5 / 12.0, 1e-4);

    // A file with too few rows, or no file at all, gives no value.
    std::ofstream(path) << "Angle\tE\r\n0\t-1.00\r\n";
    EXPECT_FALSE(sim::readTextPattern(path).has_value()) << "rows missing";
    EXPECT_FALSE(sim::readTextPattern(path + ".none").has_value());
}

// An antenna data file with the given magic whose first plane is empty and
// whose second holds -a/10 dB at degree a.
std::string antennaFile(const std::string& magic, bool withDescription) {
    std::string bytes;
    // Writes the length as two little-endian bytes, the high one always zero, so only texts under
    // 256 bytes fit.
    const auto text = [&](const std::string& t) {
        bytes += static_cast<char>(t.size());
        bytes += '\0';
        bytes += t;
    };
    const auto number = [&](float value) {
        // The float's bits go out little-endian.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(bits >> shift);
        }
    };
    text(magic);
    text("horn");
    // Files with the second magic are built without the description text.
    if (withDescription) {
        text("line one\r\nline two");
    }
    text("author");
    text("");
    for (const bool empty : {true, false}) {
        // A flag of 1 marks the plane empty. Then come a date, a text, 360 floats and 22 zero
        // bytes.
        bytes += static_cast<char>(empty ? 1 : 0);
        bytes += '\0';
        text("01/02/2003 10:00");
        text("10");
        for (int a = 0; a < 360; ++a) {
            number(empty ? 0.0f : -a / 10.0f);
        }
        bytes += std::string(22, '\0');
    }
    return bytes;
}

TEST(PatternFile, ReadsTheFirstPatternOfAnAntennaFileOfEveryVersion) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp ? tmp : "/tmp") + "/pattern.ant";
    struct Case {
        const char* magic;
        bool description;
    };
    for (const Case c :
         {Case{"Kor-Wave ORBITSCAN File 1.0", true}, Case{"KOR-WAVE ANT FILE 1.0", false}}) {
        std::ofstream(path, std::ios::binary) << antennaFile(c.magic, c.description);
        const auto levels = sim::readPatternFile(path);
        ASSERT_TRUE(levels.has_value()) << c.magic;
        // The first plane is flagged empty, so -12.3 at degree 123 shows the reader took the
        // second plane.
        EXPECT_NEAR((*levels)[123], -12.3, 1e-5) << c.magic;
    }
    std::ofstream(path, std::ios::binary) << antennaFile("Some Other File 1.0", true);
    EXPECT_FALSE(sim::readPatternFile(path).has_value());
}

} // namespace

namespace {

// The level the library reads from one reading of the module at an attenuator step.
double ReadLevel(sim::Module& module, const daq::Calibration& calibration, int step) {
    // Step s sets attenuator 2s. The command is then sent, and the five reply bytes are taken in
    // order.
    module.detector().setAttenuator(static_cast<std::uint8_t>(2 * step));
    module.receive(daq::protocol::ReadCommand);
    std::uint8_t bytes[5] = {};
    for (std::uint8_t& byte : bytes)
        byte = module.takeReply();
    // The raw word is bytes 2 and 3, high byte first.
    const auto raw = static_cast<std::uint16_t>(bytes[2] << 8 | bytes[3]);
    return daq::calibratedLevel(daq::detectorCount(raw), calibration, step);
}

} // namespace

// By default the model's peak reads 0 dB whatever the attenuator; with
// absolute levels it reads at the bench's isotropic level plus the model's
// stated gain, whatever the attenuator too, so that MSL compares antennas.
TEST(Module, AbsoluteLevelsBringTheStatedGainWhateverTheAttenuator) {
    const auto calibration = sim::shippedCalibration();
    for (const char* name : {"reference-horn", "horn", "dipole", "yagi"}) {
        SCOPED_TRACE(name);
        // Every name tested here must have a stated gain.
        ASSERT_TRUE(sim::builtInGainDbi(name).has_value());
        sim::Module module(sim::makeBuiltInPattern(name), sim::Detector(calibration),
                           sim::Positioner(), [] { return 0.0; });
        module.positioner().place(0, 0);
        for (const int step : {0, 12})
            EXPECT_NEAR(ReadLevel(module, calibration, step), 0.0, 0.05);
        module.receivePeakAt(sim::IsotropicLevelDb + *sim::builtInGainDbi(name));
        const double peak = sim::IsotropicLevelDb + *sim::builtInGainDbi(name);
        // The absolute peak must stay below full scale, or the reading would saturate.
        ASSERT_LT(peak, 0.0) << "under full scale";
        for (const int step : {0, 7})
            EXPECT_NEAR(ReadLevel(module, calibration, step), peak, 0.05) << step;
    }
    // An unknown name has no stated gain.
    EXPECT_FALSE(sim::builtInGainDbi("helix").has_value());
}
