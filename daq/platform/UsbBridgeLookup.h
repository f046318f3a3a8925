#pragma once

#include <optional>
#include <string>
#include <vector>

namespace daq {

// Environment variable that names the serial device of the USB link directly
// (a pseudo-terminal of the simulated module, a bridge of another make).
inline constexpr const char* DeviceVariable = "ORBITSCAN_DAQ_DEVICE";

// What the system reports about one serial port.
struct SerialPortInfo {
    std::string path;
    bool usb = false;
    int vendorId = 0;
    int productId = 0;
    std::string serialNumber;
};

// The serial ports of the machine, as libserialport lists them.
std::vector<SerialPortInfo> listSerialPorts();

// The device path of the Silicon Labs USB bridge among ports; when several
// bridges are attached the last one listed wins.
std::optional<std::string> bridgePortPath(const std::vector<SerialPortInfo>& ports);

// The device of the USB link: the one the environment names, else the bridge's.
std::optional<std::string> usbLinkDevicePath();

} // namespace daq
