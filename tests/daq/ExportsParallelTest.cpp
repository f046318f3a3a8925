/*
 * Runs the library's exported calls over the parallel port type against a simulated module whose
 * registers and clock live in the register model, installed in place of real port access. Each
 * test connects as the program does after writing its own calibration to the work folder. It then
 * checks the levels read, the bytes the module received and the simulated time spent. The kit is
 * installed before SetPortType and OpenDriver, and TearDown removes it and resets the port type.
 */
#include "BenchFixtures.h"
#include "Daq.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Bytes = std::vector<std::uint8_t>;
using testbench::ParallelBench;

constexpr int DataPort = 0x378;
constexpr int StatusPort = 0x379;
// Simulated milliseconds a wait may run before it gives up; the silent-module test bounds each
// call by this per wait.
constexpr double FastTimeoutMs = 5000;

// The library's port on the simulated module behind the parallel port,
// connected as the program does it, with a calibration of our choosing.
struct ParallelExports : ::testing::Test {
    ParallelBench bench;
    testbench::WorkFolder folder;

    void SetUp() override {
        // Register access from here on goes to bench.model and not to a real port.
        daq::installPortIoKit(&bench.model);
        ASSERT_EQ(SetPortType(0), 1);
        ASSERT_EQ(OpenDriver(), 1);
        ASSERT_EQ(Speed_PC(), 1);
    }
    void TearDown() override {
        daq::installPortIoKit(nullptr);
        SetPortType(0); // the next port must not use this test's model
    }
    void connect(const daq::Calibration& calibration) {
        // The calibration is written before portinit connects, so the new connection reads this
        // one.
        folder.writeCalibration(calibration);
        ASSERT_EQ(portinit(1, StatusPort, DataPort), 1);
        // Clearing what the connection sent leaves received holding only the test's own exchanges.
        bench.module->received.clear();
    }
    float testBenchLevel(std::uint16_t raw, int* angle = nullptr) {
        // The detector is made to give this raw word for the reading that follows.
        bench.module->detector().force(raw);
        // level starts at 1, above the top of the 0 dB scale, so a reading that never wrote it
        // would stand out.
        float level = 1;
        int scratch = 0;
        int reported = -1;
        EXPECT_EQ(LireAntenneTestBench(StatusPort, DataPort, &level, 333, &scratch, &reported), 1);
        if (angle) {
            *angle = reported;
        }
        return level;
    }
    float level(std::uint16_t raw) {
        bench.module->detector().force(raw);
        float level = 1;
        int scratch = 0;
        int angle = -1;
        EXPECT_EQ(LireAntenne(StatusPort, DataPort, &level, 333, &scratch, &angle), 1);
        return level;
    }
};

TEST_F(ParallelExports, RawWordRangesDecodeToOneCountAndTheAngleComesWhole) {
    connect(testbench::linearCalibration());
    // The positioner stands at 300.7 degrees; the reported angle is expected whole, as 300.
    bench.module->positioner().place(bench.model.nowMs(), 300.7);
    struct Case {
        std::uint16_t raw;
        float level;
    };
    // Three raw words in different ranges are expected to give the same −10.005 level under a1 =
    // 1, and 0 the bottom of the scale, −30.
    for (const Case c : {Case{409 + 16384, -10.005f}, Case{409 * 8 + 8192, -10.005f},
                         Case{409 * 16, -10.005f}, Case{0, -30.0f}}) {
        int angle = -1;
        EXPECT_NEAR(testBenchLevel(c.raw, &angle), c.level, 0.0005) << c.raw;
        EXPECT_EQ(angle, 300);
    }
    // Four reads, each sending the module one 0x40 byte.
    EXPECT_EQ(bench.module->received, Bytes(4, 0x40));
}

TEST_F(ParallelExports, LinearCalibrationGivesTheLevelClampedAndAddsTheStepBack) {
    // With a1 = 1 and step 10 holding 10, readings stay within −30 to 0, and selecting step 10
    // adds 10 back, so −10.005 becomes −0.005.
    connect(testbench::linearCalibration(10, 10.0f));
    struct Case {
        std::uint16_t raw;
        float level;
    };
    // 65535 reads as the top of the scale, 0, and 16 as the bottom, −30.
    for (const Case c :
         {Case{409 + 16384, -10.005f}, Case{0, -30.0f}, Case{65535, 0.0f}, Case{16, -30.0f}}) {
        EXPECT_NEAR(level(c.raw), c.level, 0.0005) << c.raw;
    }
    ASSERT_EQ(SetAttenuation(StatusPort, DataPort, 10), 1);
    EXPECT_NEAR(level(409 + 16384), -0.005f, 0.0005);
}

TEST_F(ParallelExports, LevelStaysWithinTheScaleWhateverTheCalibrationHolds) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(daq::Calibration&)> change;
    };
    const Case cases[] = {
        {"a1 not a number", [](auto& c) { c.Coefficients[1] = nan; }},
        {"a9 infinite", [](auto& c) { c.Coefficients[9] = inf; }},
        {"a0 and a2 infinite", [](auto& c) { c.Coefficients[0] = inf, c.Coefficients[2] = -inf; }},
        {"correction not a number", [](auto& c) { c.CalibrationTable[0].StepCorrection = nan; }},
        // Finite, yet x to the ninth overflows a double and 0 times that is not a number.
        {"huge step attenuation", [](auto& c) { c.CalibrationTable[0].StepAttenuation = 3e38f; }},
    };
    for (const Case& c : cases) {
        daq::Calibration calibration = testbench::linearCalibration();
        // Each case changes one value of a fresh linear calibration, so only that value can push
        // the level off the scale.
        c.change(calibration);
        // A new connection, as the program makes one after a reset of the module.
        Reset_Interface(StatusPort, DataPort);
        ::testing::internal::CaptureStderr();
        // What the library prints about the calibration is captured only to keep the test's output
        // quiet.
        connect(calibration);
        ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(SetAttenuation(StatusPort, DataPort, 0), 1) << c.what;
        // Bottom, middle and top raw words must each stay within −30 to 0.
        for (const std::uint16_t raw : {0, 409 + 16384, 65535}) {
            const float reading = level(raw);
            EXPECT_GE(reading, -30.0f) << c.what << ", raw " << raw;
            EXPECT_LE(reading, 0.0f) << c.what << ", raw " << raw;
        }
    }
    // The last case, the huge step attenuation, is still connected here, so this read goes through
    // it.
    EXPECT_EQ(level(409 + 16384), -30.0f) << "an overflowing polynomial reads as the bottom";
}

TEST_F(ParallelExports, CommandsPutTheirBytesOnTheLink) {
    connect(testbench::linearCalibration(10, 10.0f));
    struct Case {
        const char* name;
        std::function<int()> call;
        int result;
        Bytes bytes;
    };
    // Each call is expected to send exactly these bytes; reset reports 0 although its two bytes go
    // out.
    const Case cases[] = {
        {"motor run",
         [] { return CommandeMoteur(StatusPort, DataPort, 1, 300); },
         1,
         {0x60, 0x01, 0x2C}},
        {"motor stop", [] { return CommandeMoteur(StatusPort, DataPort, 0, 0); }, 1, {0x71}},
        {"pause", [] { return CommandePause(StatusPort, DataPort, 5); }, 1, {0x50, 1}},
        {"release", [] { return CommandePause(StatusPort, DataPort, 0); }, 1, {0x50, 0}},
        {"attenuation", [] { return SetAttenuation(StatusPort, DataPort, 10); }, 1, {0x80, 20}},
        {"beep", [] { return Beep_PC(StatusPort, DataPort, 7); }, 1, {0x88, 7}},
        {"reset", [] { return Reset_Interface(StatusPort, DataPort); }, 0, {0x71, 0xFF}},
    };
    for (const auto& c : cases) {
        bench.module->received.clear();
        EXPECT_EQ(c.call(), c.result) << c.name;
        EXPECT_EQ(bench.module->received, c.bytes) << c.name;
    }
    // After the loop: one reset, one beep, and the attenuator left at 20 from step 10's bytes.
    EXPECT_EQ(bench.module->resets, 1);
    EXPECT_EQ(bench.module->beeps, 1);
    EXPECT_EQ(bench.module->detector().attenuatorSetting(), 20);

    // The loop ended with a stop and a reset, so the motor is run again before its state is
    // checked.
    ASSERT_EQ(CommandeMoteur(StatusPort, DataPort, 1, 300), 1);
    EXPECT_TRUE(bench.module->positioner().isRunning());
    EXPECT_EQ(bench.module->positioner().runOffset(), 300);
}

TEST_F(ParallelExports, AttenuationStepOutsideTheTableSendsNothing) {
    connect(testbench::linearCalibration(10, 10.0f));
    ASSERT_EQ(SetAttenuation(StatusPort, DataPort, 10), 1);
    bench.module->received.clear();
    // Steps past the table, negative steps and the int limits are all refused with 0 and send
    // nothing.
    for (const int step : {50, -1, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SetAttenuation(StatusPort, DataPort, step), 0) << step;
    }
    EXPECT_TRUE(bench.module->received.empty());
    // Refused steps leave the last accepted one, 10, in force: −10.005 + 10 = −0.005.
    EXPECT_NEAR(level(409 + 16384), -0.005f, 0.0005) << "step 10 still applies";
}

TEST_F(ParallelExports, ConnectionDownloadsAndStartsTheModuleProgram) {
    // The program files are written into the work folder, where transfertprog looks them up by
    // name.
    std::ofstream("reset.com", std::ios::binary) << "RESET";
    std::ofstream("interfa.exe", std::ios::binary) << "INTERFACE";
    connect(testbench::linearCalibration());
    EXPECT_EQ(transfertprog(StatusPort, DataPort, "reset.com"), 1);
    EXPECT_EQ(transfertprog(StatusPort, DataPort, "interfa.exe"), 1);
    EXPECT_EQ(startprog(StatusPort, DataPort, "interfa.exe"), 1);
    // A second synchronisation after the start, as in the program's own connection sequence.
    EXPECT_EQ(portinit(1, StatusPort, DataPort), 1);
    EXPECT_EQ(bench.module->programs.at("interfa.exe"),
              (Bytes{'I', 'N', 'T', 'E', 'R', 'F', 'A', 'C', 'E'}));
    EXPECT_EQ(bench.module->programs.at("reset.com").size(), 5u);
    EXPECT_EQ(bench.module->startedProgram, "interfa.exe");
    // A file that does not exist is not transferred.
    EXPECT_EQ(transfertprog(StatusPort, DataPort, "missing.exe"), 0);
}

TEST_F(ParallelExports, SilentModuleFailsEveryExchangeWithinItsWaitsUntilReset) {
    std::ofstream("reset.com", std::ios::binary) << "RESET";
    connect(testbench::linearCalibration());
    // From here the model stops answering the PC.
    bench.model.setAnswering(false);
    bench.model.statusRegister = 0; // hung with every line low
    float level = 0;
    int scratch = 0;
    int angle = 0;
    struct Case {
        const char* name;
        std::function<int()> call;
        // Waits that may run out: once one has (the sticky error), the rest of
        // the exchange is neither sent nor awaited.
        int waits;
    };
    const Case cases[] = {
        {"read", [&] { return LireAntenne(StatusPort, DataPort, &level, 333, &scratch, &angle); },
         1},
        {"read again",
         [&] { return LireAntenne(StatusPort, DataPort, &level, 0, &scratch, &angle); }, 0},
        {"test bench",
         [&] { return LireAntenneTestBench(StatusPort, DataPort, &level, 0, &scratch, &angle); },
         0},
        {"motor", [] { return CommandeMoteur(StatusPort, DataPort, 1, 3); }, 1},
        {"pause", [] { return CommandePause(StatusPort, DataPort, 0); }, 1},
        {"attenuation", [] { return SetAttenuation(StatusPort, DataPort, 0); }, 1},
        {"beep", [] { return Beep_PC(StatusPort, DataPort, 1); }, 1},
        {"transfer", [] { return transfertprog(StatusPort, DataPort, "reset.com"); }, 1},
        {"start", [] { return startprog(StatusPort, DataPort, "interfa.exe"); }, 1},
        {"sync", [] { return portinit(1, StatusPort, DataPort); }, 1},
    };
    for (const auto& c : cases) {
        // Simulated time before the call; each wait that runs out may cost up to FastTimeoutMs
        // plus 1.
        const double start = bench.model.nowMs();
        EXPECT_EQ(c.call(), 0) << c.name;
        EXPECT_LE(bench.model.nowMs() - start, c.waits * (FastTimeoutMs + 1)) << c.name;
    }

    bench.model.setAnswering(true);
    // Once the model answers again, a reset clears the sticky error and the next read succeeds;
    // Reset_Interface itself still reports 0.
    EXPECT_EQ(Reset_Interface(StatusPort, DataPort), 0);
    EXPECT_EQ(LireAntenne(StatusPort, DataPort, &level, 333, &scratch, &angle), 1);
}

TEST(ParallelPortType, UnknownTypeLeavesNoPortAndEveryExportFails) {
    // Type 2 is refused, and with no port chosen every export fails with 0 until a known type is
    // set again.
    ASSERT_EQ(SetPortType(2), 0);
    float level = 0;
    int scratch = 0;
    int angle = 0;
    EXPECT_EQ(OpenDriver(), 0);
    EXPECT_EQ(Speed_PC(), 0);
    EXPECT_EQ(portinit(1, StatusPort, DataPort), 0);
    EXPECT_EQ(transfertprog(StatusPort, DataPort, "reset.com"), 0);
    EXPECT_EQ(startprog(StatusPort, DataPort, "interfa.exe"), 0);
    EXPECT_EQ(LireAntenne(StatusPort, DataPort, &level, 333, &scratch, &angle), 0);
    EXPECT_EQ(LireAntenneTestBench(StatusPort, DataPort, &level, 333, &scratch, &angle), 0);
    EXPECT_EQ(CommandeMoteur(StatusPort, DataPort, 1, 3), 0);
    EXPECT_EQ(CommandePause(StatusPort, DataPort, 0), 0);
    EXPECT_EQ(SetAttenuation(StatusPort, DataPort, 0), 0);
    EXPECT_EQ(Beep_PC(StatusPort, DataPort, 0), 0);
    EXPECT_EQ(Reset_Interface(StatusPort, DataPort), 0);
    EXPECT_EQ(SetPortType(0), 1);
}

TEST(ParallelPortType, OpenDriverTriesDevicesZeroToFour) {
    // Devices 0 and 4 lie within the five that are tried and open with hardAccessMode set; device
    // 5 lies beyond them and does not.
    for (const int device : {0, 4, 5}) {
        ParallelBench bench(device);
        daq::installPortIoKit(&bench.model);
        ASSERT_EQ(SetPortType(0), 1);
        EXPECT_EQ(OpenDriver(), device < 5 ? 1 : 0) << device;
        EXPECT_EQ(bench.model.hardAccessMode, device < 5 ? 1 : 0) << device;
        daq::installPortIoKit(nullptr);
        SetPortType(0);
    }
}

TEST(ParallelPortType, WithoutParallelPortsTheDriverDoesNotOpen) {
    for (int n = 0; n < 5; ++n) {
        // A machine with a real /dev/parport0 to 4 could open the driver, so the test is skipped
        // there.
        if (std::filesystem::exists("/dev/parport" + std::to_string(n))) {
            GTEST_SKIP() << "this machine has a parallel port";
        }
    }
    ASSERT_EQ(SetPortType(0), 1);
    EXPECT_EQ(OpenDriver(), 0);
}

} // namespace
