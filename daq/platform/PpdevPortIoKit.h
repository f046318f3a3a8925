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
    // devicePrefix: the path of the devices without their number.
    explicit PpdevPortIoKit(std::string devicePrefix = "/dev/parport");

    // Waits for a port another program holds as long as a new port's time-out.
    HwHandle OpenTVicHW32(HwHandle handle, const std::string& serviceName,
                          const std::string& deviceName) override;
    HwHandle OpenWithin(HwHandle handle, const std::string& serviceName,
                        const std::string& deviceName, double waitMs) override;
    bool GetActiveHW(HwHandle handle) override;
    void SetHardAccess(HwHandle handle, int mode) override;
    std::uint8_t GetPortByte(HwHandle handle, int address) override;
    void SetPortByte(HwHandle handle, int address, std::uint8_t value) override;
    void CloseTVicHW32(HwHandle handle) override;

protected:
    // Takes the opened port for this program (PPCLAIM): 0, or -1 with errno.
    // It sleeps while another program holds the port; a signal wakes it with EINTR.
    virtual int claim(int fd);
    // Lets the port go again (PPRELEASE).
    virtual void release(int fd);

private:
    std::string devicePrefix;
};

} // namespace daq
