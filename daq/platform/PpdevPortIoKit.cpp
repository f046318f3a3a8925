/*
 * Drives a parallel port through Linux ppdev. Opening takes the first number in a device name,
 * appends it to the device prefix, opens that path and claims the port within a time limit; the
 * file descriptor becomes the handle. Byte reads and writes choose the data, status or control
 * register from the low two bits of the address and issue the matching ioctl. Closing releases the
 * claim and closes the descriptor.
 */
#include "PpdevPortIoKit.h"

#include "BoundedCall.h"
#include "MessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace daq {

namespace {

enum Register { Data = 0, Status = 1, Control = 2 };

// The time-out of a parallel port object before it is shortened.
constexpr double NewPortTimeoutMs = 60000;

// Only the low two bits count: address 0x379 gives 1, the status register. Low bits of 3 match no
// case in the byte calls, so a read returns the preset 0xFF and a write does nothing.
Register registerAt(int address) {
    return static_cast<Register>(address & 3);
}

// "TVicDevice3" -> 3; a name without a number names no device.
int deviceNumber(const std::string& deviceName) {
    // atoi reads from the first digit on, so "Dev12x" gives 12. A name with no digit returns -1,
    // which OpenWithin refuses.
    const auto digits = deviceName.find_first_of("0123456789");
    if (digits == std::string::npos) {
        return -1;
    }
    return std::atoi(deviceName.c_str() + digits);
}

} // namespace

PpdevPortIoKit::PpdevPortIoKit(std::string devicePrefix) : devicePrefix(std::move(devicePrefix)) {}

HwHandle PpdevPortIoKit::OpenTVicHW32(HwHandle handle, const std::string& serviceName,
                                      const std::string& deviceName) {
    return OpenWithin(handle, serviceName, deviceName, NewPortTimeoutMs);
}

HwHandle PpdevPortIoKit::OpenWithin(HwHandle handle, const std::string&,
                                    const std::string& deviceName, double waitMs) {
    // Any handle passed in is closed first, so reopening with a live handle releases its claim
    // instead of leaving the port held.
    CloseTVicHW32(handle);
    const int number = deviceNumber(deviceName);
    if (number < 0) {
        return NoHwHandle;
    }
    const std::string path = devicePrefix + std::to_string(number);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reportRefusedDevice(path, errno);
        return NoHwHandle;
    }
    // Closing the device also takes it off the port's waiting list when the claim was cut short.
    if (callWithin([&] { return claim(fd); }, waitMs) != 0) {
        ::close(fd);
        return NoHwHandle;
    }
    return fd;
}

bool PpdevPortIoKit::GetActiveHW(HwHandle handle) {
    return handle != NoHwHandle && ::fcntl(static_cast<int>(handle), F_GETFD) != -1;
}

// ppdev always reaches the registers directly: there is no other access mode.
void PpdevPortIoKit::SetHardAccess(HwHandle, int) {}

std::uint8_t PpdevPortIoKit::GetPortByte(HwHandle handle, int address) {
    unsigned char value = 0xFF;
    const int fd = static_cast<int>(handle);
    switch (registerAt(address)) {
    case Data:
        ::ioctl(fd, PPRDATA, &value);
        break;
    case Status:
        ::ioctl(fd, PPRSTATUS, &value);
        break;
    case Control:
        ::ioctl(fd, PPRCONTROL, &value);
        break;
    }
    return value;
}

void PpdevPortIoKit::SetPortByte(HwHandle handle, int address, std::uint8_t value) {
    unsigned char byte = value;
    const int fd = static_cast<int>(handle);
    switch (registerAt(address)) {
    case Data:
        ::ioctl(fd, PPWDATA, &byte);
        break;
    case Control:
        ::ioctl(fd, PPWCONTROL, &byte);
        break;
    case Status:
        break; // read-only
    }
}

void PpdevPortIoKit::CloseTVicHW32(HwHandle handle) {
    if (handle == NoHwHandle) {
        return;
    }
    const int fd = static_cast<int>(handle);
    release(fd);
    ::close(fd);
}

int PpdevPortIoKit::claim(int fd) {
    return ::ioctl(fd, PPCLAIM);
}

void PpdevPortIoKit::release(int fd) {
    ::ioctl(fd, PPRELEASE);
}

} // namespace daq
