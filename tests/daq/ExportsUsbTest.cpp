/*
 * Drives the library's exported calls over the USB link against a simulated module on a serial
 * bench. The tests check the exact bytes each call puts on the wire, a calibrated reading, and a
 * failure that stays set after the module goes silent. Before each test the fixture writes a
 * linear calibration into a work folder and connects over USB. After each test it calls
 * SetPortType(0). onTheWire keeps only the bytes that one call adds to the server's wire.
 */
#include "BenchFixtures.h"
#include "ConnectionSequence.h"
#include "Daq.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The library's USB port on the simulated module behind a pseudo-terminal,
// through the connection sequence of the program.
struct UsbExports : ::testing::Test {
    testbench::SerialBench bench;
    testbench::WorkFolder folder;
    // read() fills level, scratch and angle through their addresses.
    float level = 0;
    int scratch = 0;
    int angle = 0;

    void SetUp() override {
        folder.writeCalibration(testbench::linearCalibration(10, 10.0f));
        testbench::connectOverUsb();
    }
    void TearDown() override { SetPortType(0); }
    int read() { return LireAntenne(1, 0, &level, 333, &scratch, &angle); }
    // The bytes a call puts on the line from the PC's side.
    Bytes onTheWire(const std::function<int()>& call, int result, std::size_t count) {
        // Marking the wire length first cuts off earlier traffic, such as the connection sequence,
        // so only this call's bytes are compared.
        const std::size_t before = bench.server.wire().size();
        EXPECT_EQ(call(), result);
        // For example, with before at 40 and count 4, the slice starts at byte 40 of what wireOf
        // returns for 44 bytes.
        const Bytes wire = testbench::wireOf(bench.server, before + count);
        return Bytes(wire.begin() + static_cast<long>(before), wire.end());
    }
};

// Reset_Interface gives 0 even though the module answers; SilentModuleFailsUntilResetInterface
// shows the same result.
TEST_F(UsbExports, ParametersGoWithoutComplementAndTheLastByteWithIt) {
    bench.server.inspect([](sim::Module& m) { EXPECT_EQ(m.startedProgram, "interfa.exe"); });
    EXPECT_EQ(onTheWire([] { return SetAttenuation(1, 0, 10); }, 1, 4),
              (Bytes{0x80, 0x14, 0xEB, 0x10}));
    EXPECT_EQ(onTheWire([] { return CommandeMoteur(1, 0, 1, 300); }, 1, 5),
              (Bytes{0x60, 0x01, 0x2C, 0xD3, 0x10}));
    EXPECT_EQ(onTheWire([] { return CommandePause(1, 0, 1); }, 1, 4),
              (Bytes{0x50, 0x01, 0xFE, 0x10}));
    EXPECT_EQ(onTheWire([this] { return read(); }, 1, 7),
              (Bytes{0x40, 0xBF, 0x10, 0x10, 0x10, 0x10, 0x10}));
    EXPECT_EQ(onTheWire([] { return Reset_Interface(1, 0); }, 0, 5),
              (Bytes{0x71, 0x8E, 0x10, 0xFF, 0x00}));
    bench.server.inspect([](sim::Module& m) {
        // The single SetAttenuation(…, 10) leaves the detector's attenuator setting at 20, and the
        // one Reset_Interface is counted once.
        EXPECT_EQ(m.detector().attenuatorSetting(), 20);
        EXPECT_EQ(m.resets, 1);
    });
}

TEST_F(UsbExports, CalibratedReadingOfTheSimulatedModule) {
    ASSERT_EQ(SetAttenuation(1, 0, 10), 1);
    bench.server.inspect([](sim::Module& m) {
        m.positioner().place(m.nowMs(), 300.2);
        m.detector().force(409 + 16384);
    });
    // The level is read through the linear calibration written in SetUp.
    ASSERT_EQ(read(), 1);
    EXPECT_EQ(angle, 300);
    EXPECT_NEAR(level, -0.005f, 0.0005);
}

// Once a read fails, every later exchange fails too, except transfertprog, which sends nothing on
// this link.
TEST_F(UsbExports, SilentModuleFailsUntilResetInterface) {
    bench.server.setAnswering(false);
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(read(), 0) << "the flag is sticky";
    EXPECT_EQ(CommandeMoteur(1, 0, 1, 3), 0);
    EXPECT_EQ(portinit(3, 1, 0), 0);
    EXPECT_EQ(startprog(1, 0, "interfa.exe"), 0);
    EXPECT_EQ(transfertprog(1, 0, "interfa.exe"), 1) << "nothing to send on this link";

    bench.server.setAnswering(true);
    // Reset_Interface still returns 0; the read that follows returning 1 shows that the silent
    // state was cleared.
    EXPECT_EQ(Reset_Interface(1, 0), 0);
    EXPECT_EQ(read(), 1);
}

} // namespace
