// A module device that exists but that the user may not open: the library
// says which device and why on standard error.
#include "Daq.h"
#include "LockedFileParports.h"
#include "PseudoTerminal.h"
#include "Unprivileged.h"
#include "platform/UsbBridgeLookup.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testbench::ChildRun;

void skipWithoutUnprivilegedUser(const ChildRun& run) {
    if (run.exitCode == 77) {
        GTEST_SKIP() << "cannot run as a user without special rights here";
    }
}

TEST(DevicePermission, RefusedBridgeIsNamedWithTheReason) {
    sim::PseudoTerminal line;
    ASSERT_TRUE(line.isOpen());
    ASSERT_EQ(::chmod(line.devicePath().c_str(), 0), 0);
    const ChildRun run = testbench::runUnprivileged([&] {
        ::setenv(daq::DeviceVariable, line.devicePath().c_str(), 1);
        return SetPortType(1) == 1 && OpenDriver() == 0 ? 0 : 1;
    });
    skipWithoutUnprivilegedUser(run);
    EXPECT_EQ(run.exitCode, 0) << "the driver does not open";
    EXPECT_EQ(run.standardError, "Daq: " + line.devicePath() + ": Permission denied\n");
}

TEST(DevicePermission, RefusedParallelPortIsNamedOnceAmongTheFiveTries) {
    // As /dev/parport0: on a path every user may search (the test's own
    // scratch folder may not be), in a folder open to all, the device itself
    // not open to this user.
    testbench::LockedFileParports kit(1, "/tmp");
    const std::string device = kit.devicePath(0);
    ASSERT_EQ(::chmod(device.c_str(), 0), 0);
    ASSERT_EQ(::chmod(device.substr(0, device.rfind('/')).c_str(), 0755), 0);
    const ChildRun run = testbench::runUnprivileged([&] {
        daq::installPortIoKit(&kit);
        return SetPortType(0) == 1 && OpenDriver() == 0 ? 0 : 1;
    });
    skipWithoutUnprivilegedUser(run);
    EXPECT_EQ(run.exitCode, 0) << "the driver does not open";
    EXPECT_EQ(run.standardError, "Daq: " + device + ": Permission denied\n");
}

} // namespace
