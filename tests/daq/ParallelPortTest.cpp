/*
 * Tests KWParPortAnt's parallel protocol against a register model with a simulated module. It
 * covers byte assembly, the acknowledge wait, synchronization, program transfer and start, the
 * missing-driver path, the time-out floor compared with the USB port, and Mode10's debounce. The
 * ParallelLink fixture sets the ports and a 5000 ms time-out before each test. Elapsed times are
 * measured on the model's clock. StatusPlayback feeds Mode10 a fixed sequence of status reads.
 */
#include "BenchFixtures.h"
#include "General/KWParPortAnt.h"
#include "KWUsbPortAnt.h"

#include <deque>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using daq::KWParPortAnt;
using testbench::ParallelBench;

constexpr int DataPort = 0x378;
constexpr int StatusPort = 0x379;

struct ParallelLink : ::testing::Test {
    ParallelBench bench;
    KWParPortAnt port{bench.model};

    void SetUp() override {
        port.SetPorts(StatusPort, DataPort);
        port.SetTimeout(5000);
    }
    double elapsedSince(double startMs) const { return bench.model.nowMs() - startMs; }
};

// The parallel port raises any time-out below 5000 ms to 5000 and keeps larger ones, while the USB
// port keeps whatever it is given. A default parallel port starts at 60000 ms.
TEST(ParallelTimeout, NeverShorterThanFiveSecondsWhileUsbTakesAnyTimeout) {
    struct Case {
        double asked;
        double parallel;
    };
    // For example, 500 asked becomes 5000 on the parallel port but stays 500 on USB.
    for (const Case c : {Case{500, 5000}, Case{5000, 5000}, Case{7500, 7500}}) {
        KWParPortAnt parallel;
        daq::KWUsbPortAnt usb;
        parallel.SetTimeout(c.asked);
        usb.SetTimeout(c.asked);
        EXPECT_EQ(parallel.Timeout, c.parallel) << c.asked;
        EXPECT_EQ(usb.Timeout, c.asked);
    }
    EXPECT_EQ(KWParPortAnt().Timeout, 60000);
}

TEST_F(ParallelLink, ReceivedNibblesMakeTheByteAndTheNextSendAwaitsTheInvertedHighNibble) {
    bench.module->detector().force(0x00A3); // raw word low byte: nibbles 0x3 then 0xA
    ASSERT_EQ(port.Synchronize(1), 1);
    ASSERT_EQ(port.SendByte(0x40), 1);
    std::uint16_t reading[5] = {};
    for (auto& byte : reading) {
        ASSERT_EQ(port.ReceiveByte(byte), 1);
    }
    // Only the third and fourth of the five received bytes are checked. The module records the
    // single command byte it got.
    EXPECT_EQ(reading[2], 0x00);
    EXPECT_EQ(reading[3], 0xA3);
    EXPECT_EQ(bench.module->received, (std::vector<std::uint8_t>{0x40}));

    // Receive the raw word once more, then let the module stall with the high
    // nibble still shown: the send must wait for the inverted pattern and
    // write nothing meanwhile.
    ASSERT_EQ(port.SendByte(0x40), 1);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(port.ReceiveByte(reading[i]), 1);
    }
    EXPECT_EQ(reading[3], 0xA3);
    EXPECT_EQ(port.AckPattern, 0x28); // 0x5 on status lines 3..6
    EXPECT_EQ(port.PendingAck, 1);
    bench.model.setAnswering(false);
    bench.model.statusRegister = 0x50; // 0xA on the lines, not yet inverted
    // Saved so the check after the failed send can show that nothing was written while it waited.
    const std::uint8_t dataBefore = bench.model.dataRegister;
    const double start = bench.model.nowMs();
    EXPECT_EQ(port.SendByte(0x71), 0);
    EXPECT_EQ(port.GetError(), 1);
    EXPECT_EQ(bench.model.dataRegister, dataBefore);
    // The send waits out its full 5000 ms time-out and stops within a millisecond after it.
    EXPECT_GT(elapsedSince(start), 5000);
    EXPECT_LT(elapsedSince(start), 5001);

    // Once the lines show the inverted nibble the send goes ahead.
    bench.model.statusRegister = 0x28;
    // The error left by the failed send is cleared by hand so that WaitAcknowledge can be checked
    // on its own.
    port.Error = 0;
    EXPECT_EQ(port.WaitAcknowledge(), 1);
}

TEST_F(ParallelLink, SynchronizeAnswersTheSyncPatternAndTimesOutOnASilentModule) {
    EXPECT_EQ(port.Synchronize(1), 1);
    EXPECT_EQ(port.Synchronize(0), 1);
    EXPECT_EQ(bench.model.dataRegister, 0x1D);

    // With the status register cleared and the module silent, the sync pattern never appears, so
    // Synchronize runs into its time-out.
    bench.model.statusRegister = 0;
    bench.model.setAnswering(false);
    const double start = bench.model.nowMs();
    EXPECT_EQ(port.Synchronize(1), 0);
    EXPECT_EQ(port.GetError(), 1);
    EXPECT_LT(elapsedSince(start), 5001);
    bench.model.setAnswering(true);
    EXPECT_EQ(port.Synchronize(1), 1) << "a new sync clears the error";
    EXPECT_EQ(port.GetError(), 0);
}

TEST_F(ParallelLink, TransferProgramSendsNameSizeAndBytes) {
    testbench::WorkFolder folder;
    // The length is given explicitly because the content holds a zero byte: four escaped bytes
    // plus " program" make 12.
    const std::string program("\x01\xFF\x00\x1D program", 12);
    std::ofstream("reset.com", std::ios::binary) << program;
    ASSERT_EQ(port.Synchronize(1), 1);
    EXPECT_EQ(port.TransferProgram("reset.com"), 1);
    const auto& received = bench.module->received;
    // The 14-byte head is a leading 0x20, the nine name characters, then four bytes ending in the
    // size 12. The program bytes follow it.
    const std::vector<std::uint8_t> head{0x20, 'r', 'e', 's', 'e',  't',  '.',
                                         'c',  'o', 'm', 0,   0x00, 0x00, 12};
    ASSERT_EQ(received.size(), head.size() + program.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), received.begin()));
    EXPECT_EQ(bench.module->programs.at("reset.com"),
              std::vector<std::uint8_t>(program.begin(), program.end()));

    // A file that cannot be opened fails before anything is sent, not even the head.
    EXPECT_EQ(port.TransferProgram("missing.com"), 0);
    EXPECT_EQ(received.size(), head.size() + program.size()) << "nothing sent for a missing file";
}

TEST_F(ParallelLink, StartProgramSendsTheNameAndItsZero) {
    ASSERT_EQ(port.Synchronize(1), 1);
    EXPECT_EQ(port.StartProgram("interfa.exe"), 1);
    EXPECT_EQ(bench.module->startedProgram, "interfa.exe");
    // One leading byte, the 11 characters of "interfa.exe", and the terminating zero.
    EXPECT_EQ(bench.module->received.size(), 1u + 11u + 1u);
}

TEST(ParallelDriver, SendWithoutDriverShowsTheMessageAndTimesOut) {
    ParallelBench bench(3); // the module sits on device 3, the port asks for device 0
    KWParPortAnt port(bench.model);
    port.SetTimeout(5000);
    ::testing::internal::CaptureStderr();
    // With no module on the device the port asks for, the send writes this exact message to
    // stderr, fails and sets the error.
    EXPECT_EQ(port.SendByte(0x40), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "HEY!!!!: EMETOCTET & DRIVER NOT OPENED\n");
    EXPECT_EQ(port.GetError(), 1);
}

// A port I/O kit that plays back status reads, for the debounce.
class StatusPlayback : public daq::PortIoKit {
public:
    // Each GetPortByte takes the next queued value. Every case queues exactly ten reads, one
    // debounced look.
    explicit StatusPlayback(std::deque<std::uint8_t> reads) : reads(std::move(reads)) {}
    // The other kit calls are stubs: opening always succeeds, the hardware reports active, and
    // writes are dropped.
    daq::HwHandle OpenTVicHW32(daq::HwHandle, const std::string&, const std::string&) override {
        return 1;
    }
    bool GetActiveHW(daq::HwHandle) override { return true; }
    void SetHardAccess(daq::HwHandle, int) override {}
    std::uint8_t GetPortByte(daq::HwHandle, int) override {
        const std::uint8_t read = reads.front();
        reads.pop_front();
        return read;
    }
    void SetPortByte(daq::HwHandle, int, std::uint8_t) override {}
    void CloseTVicHW32(daq::HwHandle) override {}

private:
    std::deque<std::uint8_t> reads;
};

TEST(Mode10, TakesTheMostFrequentMaskedReadAndGivesUpWithoutARepeat) {
    struct Case {
        std::deque<std::uint8_t> reads;
        std::uint8_t mode;
    };
    const Case cases[] = {
        {{0x28, 0x50, 0x28, 0x28, 0x50, 0x28, 0x50, 0x28, 0x50, 0x28}, 0x28},
        {{0x50, 0x28, 0x50, 0x28, 0x28, 0x50, 0x28, 0x50, 0x28, 0x28}, 0x28},
        {{0x00, 0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0x40, 0x48}, 0xFF},
        {{0x50, 0x28, 0x28, 0x50, 0x00, 0x00, 0x08, 0x10, 0x18, 0x20}, 0x50}, // tie: first seen
        {{0xA8, 0x28, 0x2F, 0xD0, 0x50, 0x00, 0x08, 0x10, 0x18, 0x20},
         0x28}, // strobe and low bits masked
    };
    for (const auto& c : cases) {
        StatusPlayback kit(c.reads);
        KWParPortAnt port(kit);
        EXPECT_EQ(port.Mode10(), c.mode);
    }
}

} // namespace
