#pragma once

#include "PortIoKit.h"

namespace daq {

// The port I/O kit over Linux ppdev. Device number N of "TVicDeviceN" is
// /dev/parportN; the handle is the claimed device's file descriptor. The
// register is chosen by the low two bits of the I/O address, since parallel
// port base addresses are multiples of four: base = data, base + 1 = status,
// base + 2 = control.
class PpdevPortIoKit : public PortIoKit {
public:
    HwHandle OpenTVicHW32(HwHandle handle, const std::string& serviceName,
                          const std::string& deviceName) override;
    bool GetActiveHW(HwHandle handle) override;
    void SetHardAccess(HwHandle handle, int mode) override;
    std::uint8_t GetPortByte(HwHandle handle, int address) override;
    void SetPortByte(HwHandle handle, int address, std::uint8_t value) override;
    void CloseTVicHW32(HwHandle handle) override;
};

} // namespace daq
