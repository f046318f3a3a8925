#include "BenchFixtures.h"
#include "KWUsbPortAnt.h"
#include "platform/Deadline.h"
#include "platform/UsbBridgeLookup.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using daq::KWUsbPortAnt;
using Bytes = std::vector<std::uint8_t>;

struct UsbLink : ::testing::Test {
    testbench::SerialBench bench;
    KWUsbPortAnt port;

    void SetUp() override {
        port.SetTimeout(1000);
        ASSERT_EQ(port.StartDriver(), 1);
    }
};

TEST_F(UsbLink, StartProgramConfirmsCommandAndZeroButNotTheName) {
    ASSERT_EQ(port.Synchronize(1), 1);
    EXPECT_EQ(port.StartProgram("interfa.exe"), 1);
    Bytes expected{0x1D, 0x30, 0xCF, 0x10};
    for (const char c : std::string("interfa.exe")) {
        expected.push_back(static_cast<std::uint8_t>(c));
    }
    expected.insert(expected.end(), {0x00, 0xFF});
    EXPECT_EQ(testbench::wireOf(bench.server, expected.size()), expected);
    bench.server.inspect([](sim::Module& m) { EXPECT_EQ(m.startedProgram, "interfa.exe"); });
    EXPECT_EQ(port.GetError(), 0);
}

TEST_F(UsbLink, TransferProgramSendsNothingAndSucceeds) {
    EXPECT_EQ(port.TransferProgram("reset.com"), 1);
    EXPECT_EQ(port.TransferProgram("no such file"), 1);
    ASSERT_EQ(port.Synchronize(1), 1);
    EXPECT_EQ(testbench::wireOf(bench.server, 1), Bytes{0x1D})
        << "only the sync byte reached the module";
}

TEST_F(UsbLink, ReceivedByteIsAcknowledgedAndItsEchoReadBeforeTheNextSend) {
    bench.server.inspect([](sim::Module& m) {
        m.positioner().place(m.nowMs(), 300.5);
        m.detector().force(0x4199);
    });
    ASSERT_EQ(port.SendByte(0x40), 1);
    std::uint16_t reading[5] = {};
    for (auto& byte : reading) {
        ASSERT_EQ(port.ReceiveByte(byte), 1);
    }
    EXPECT_EQ((std::vector<std::uint16_t>(reading, reading + 5)),
              (std::vector<std::uint16_t>{0x01, 0x2C, 0x41, 0x99, 0x00}));
    EXPECT_EQ(port.PendingEcho, 1);
    EXPECT_EQ(port.LastByte, 0xFF);
    port.NoConfirm = 1;
    ASSERT_EQ(port.SendByte(0x50), 1);
    port.NoConfirm = 0;
    ASSERT_EQ(port.SendByte(0x01), 1);
    EXPECT_EQ(port.PendingEcho, 0);
    EXPECT_EQ(testbench::wireOf(bench.server, 10),
              (Bytes{0x40, 0xBF, 0x10, 0x10, 0x10, 0x10, 0x10, 0x50, 0x01, 0xFE}));
    bench.server.inspect([](sim::Module& m) { EXPECT_TRUE(m.paused); });
}

TEST_F(UsbLink, SilentModuleSetsTheStickyFlagUntilResetLink) {
    bench.server.setAnswering(false);
    EXPECT_EQ(port.SendByte(0x40), 0);
    EXPECT_EQ(port.GetError(), 1);
    EXPECT_EQ(port.Synchronize(1), 0);
    EXPECT_EQ(port.StartProgram("interfa.exe"), 0);
    EXPECT_EQ(testbench::wireOf(bench.server, 1), Bytes{0x40})
        << "refused operations put nothing on the line";

    bench.server.setAnswering(true);
    EXPECT_EQ(port.ResetLink(), 0);
    EXPECT_EQ(port.GetError(), 0);
    EXPECT_EQ(port.Synchronize(1), 1);
}

// The other end of the line goes away (a pulled cable, a module program that
// ended): the port finds it lost at once, closes and sets the flag, whether
// it was about to write or waiting to read, where a hung-up line reads as
// merely empty.
TEST(UsbLostLine, ClosedOtherEndSetsTheFlagAndClosesThePortWhenSendingOrReceiving) {
    struct Case {
        const char* name;
        std::function<int(KWUsbPortAnt&)> exchange;
    };
    const Case cases[] = {
        {"send", [](KWUsbPortAnt& port) { return port.SendByte(0x40); }},
        {"receive",
         [](KWUsbPortAnt& port) {
             std::uint16_t value = 0;
             return port.ReceiveByte(value);
         }},
    };
    for (const Case& c : cases) {
        KWUsbPortAnt port;
        port.SetTimeout(5000);
        {
            testbench::SerialBench bench;
            ASSERT_EQ(port.StartDriver(), 1);
            ASSERT_EQ(port.Synchronize(1), 1);
        }
        EXPECT_EQ(c.exchange(port), 0) << c.name;
        EXPECT_EQ(port.GetError(), 1) << c.name;
        EXPECT_FALSE(port.Handle.isOpen()) << c.name;
    }
}

// The module paced at 19200 baud keeps the timing of its wire, however fast
// the machine: counting the command, the fifth reading byte is the twelfth
// byte on the line, so a reading takes at least twelve byte times, the first
// one as well as those whose command first waits for the echo that ends the
// reading before.
TEST(UsbPacedLine, AReadingTakesNoLessThanTheWireTimeOfItsBytes) {
    testbench::SerialBench bench({.pace = true});
    KWUsbPortAnt port;
    port.SetTimeout(5000);
    ASSERT_EQ(port.StartDriver(), 1);
    ASSERT_EQ(port.Synchronize(1), 1);
    for (int reading = 0; reading < 3; ++reading) {
        const double startMs = daq::steadyClock().nowMs();
        ASSERT_EQ(port.SendByte(0x40), 1);
        std::uint16_t byte = 0;
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(port.ReceiveByte(byte), 1);
        }
        EXPECT_GE(daq::steadyClock().nowMs() - startMs, 12 * sim::SerialModuleServer::ByteTimeMs)
            << "reading " << reading;
    }
}

TEST(UsbBridgeLookup, TakesTheLastSiliconLabsBridgeWhateverItsSerialText) {
    using daq::SerialPortInfo;
    const std::vector<SerialPortInfo> ports{
        {"/dev/ttyS0", false, 0, 0, ""},
        {"/dev/ttyUSB0", true, 0x10C4, 0xEA60, "ab 12"},
        {"/dev/ttyUSB1", true, 0x0403, 0x6001, "FT1"},
    };
    EXPECT_EQ(daq::bridgePortPath(ports), std::optional<std::string>("/dev/ttyUSB0"));

    auto two = ports;
    two.push_back({"/dev/ttyUSB2", true, 0x10C4, 0xEA60, "AB_12"});
    EXPECT_EQ(daq::bridgePortPath(two), std::optional<std::string>("/dev/ttyUSB2"));
    EXPECT_EQ(daq::bridgePortPath({ports[0], ports[2]}), std::nullopt);
}

} // namespace
