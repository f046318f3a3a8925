#pragma once

#include "Deadline.h"

#include <cstdint>
#include <string>

namespace daq {

// Handle of an opened port I/O driver.
using HwHandle = std::intptr_t;
constexpr HwHandle NoHwHandle = -1;

// The port I/O kit: a driver that reads and writes single bytes of the
// parallel port's registers. The parallel port classes need only these six
// operations, so anything that provides them (the ppdev stand-in, a simulated
// module) can carry the link. Register reads and writes are timed by the kit's
// own clock.
class PortIoKit {
public:
    virtual ~PortIoKit() = default;

    // Opens the device entry named deviceName ("TVicDeviceN") and returns its
    // handle; an open handle passed in is closed first.
    virtual HwHandle OpenTVicHW32(HwHandle handle, const std::string& serviceName,
                                  const std::string& deviceName) = 0;
    // The same open, waiting at most waitMs for a port that another program
    // holds. A kit whose open never waits keeps this one.
    virtual HwHandle OpenWithin(HwHandle handle, const std::string& serviceName,
                                const std::string& deviceName, [[maybe_unused]] double waitMs) {
        return OpenTVicHW32(handle, serviceName, deviceName);
    }
    virtual bool GetActiveHW(HwHandle handle) = 0;
    virtual void SetHardAccess(HwHandle handle, int mode) = 0;
    virtual std::uint8_t GetPortByte(HwHandle handle, int address) = 0;
    virtual void SetPortByte(HwHandle handle, int address, std::uint8_t value) = 0;
    virtual void CloseTVicHW32(HwHandle handle) = 0;

    virtual const MillisecondClock& clock() const { return steadyClock(); }
};

// The kit new parallel port objects use: the installed one, else the ppdev stand-in.
PortIoKit& portIoKit();
// Puts kit in place of the ppdev stand-in (nullptr puts the stand-in back).
void installPortIoKit(PortIoKit* kit);

} // namespace daq
