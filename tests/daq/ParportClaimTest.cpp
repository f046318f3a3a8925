// The parallel port through the ppdev kit when another program holds it.
#include "Daq.h"
#include "LockedFileParports.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using testbench::LockedFileParports;
using testbench::PortHolder;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(ParportClaim, APortHeldByAnotherProgramIsGivenUpWhenTheWaitRunsOut) {
    LockedFileParports kit(1);
    {
        PortHolder holder(kit.devicePath(0));
        const auto start = Clock::now();
        const daq::HwHandle refused =
            kit.OpenWithin(daq::NoHwHandle, "TVICHW32", "TVicDevice0", 200);
        EXPECT_EQ(refused, daq::NoHwHandle);
        EXPECT_GE(msSince(start), 200);
        EXPECT_TRUE(kit.claimed.empty());
        kit.CloseTVicHW32(refused);
    }
    // The cut-short claim left nothing behind: once the other program lets
    // go, the port is ours.
    const daq::HwHandle handle = kit.OpenWithin(daq::NoHwHandle, "TVICHW32", "TVicDevice0", 200);
    EXPECT_TRUE(kit.GetActiveHW(handle));
    kit.CloseTVicHW32(handle);
}

TEST(ParportClaim, OpenDriverGoesOnToTheNextDeviceAfterThePortsTimeout) {
    LockedFileParports kit(2);
    PortHolder holder(kit.devicePath(0));
    daq::installPortIoKit(&kit);
    ASSERT_EQ(SetPortType(0), 1);
    ASSERT_EQ(Speed_PC(), 1); // 5000 ms on the parallel port
    const auto start = Clock::now();
    EXPECT_EQ(OpenDriver(), 1);
    EXPECT_GE(msSince(start), 5000) << "device 0 was waited for as long as the time-out";
    EXPECT_EQ(kit.claimed, std::vector<std::string>{kit.devicePath(1)});

    SetPortType(0); // closes the device while the kit still lives
    daq::installPortIoKit(nullptr);
    SetPortType(0);
}

} // namespace
