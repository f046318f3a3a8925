/*
 * Finds the serial device of the USB link. An environment variable that is set and non-empty wins
 * outright. Otherwise libserialport's port list is copied into plain records, and the last USB
 * port with the Silicon Labs vendor ID is chosen. Vendor, product and serial number are filled
 * only for USB ports whose IDs can be read. With no such port, or when listing fails, no path
 * results.
 */
#include "UsbBridgeLookup.h"

#include <cstdlib>
#include <libserialport.h>

namespace daq {

namespace {
constexpr int SiliconLabsVendorId = 0x10C4;
} // namespace

std::vector<SerialPortInfo> listSerialPorts() {
    std::vector<SerialPortInfo> ports;
    sp_port** list = nullptr;
    if (sp_list_ports(&list) != SP_OK) {
        return ports;
    }
    for (sp_port** port = list; *port != nullptr; ++port) {
        SerialPortInfo info;
        info.path = sp_get_port_name(*port);
        info.usb = sp_get_port_transport(*port) == SP_TRANSPORT_USB;
        if (info.usb && sp_get_port_usb_vid_pid(*port, &info.vendorId, &info.productId) == SP_OK) {
            const char* serial = sp_get_port_usb_serial(*port);
            info.serialNumber = serial ? serial : "";
        }
        ports.push_back(info);
    }
    sp_free_port_list(list);
    return ports;
}

std::optional<std::string> bridgePortPath(const std::vector<SerialPortInfo>& ports) {
    std::optional<std::string> path;
    for (const auto& port : ports) {
        if (port.usb && port.vendorId == SiliconLabsVendorId) {
            path = port.path;
        }
    }
    return path;
}

std::optional<std::string> usbLinkDevicePath() {
    const char* named = std::getenv(DeviceVariable);
    if (named != nullptr && *named != '\0') {
        return std::string(named);
    }
    return bridgePortPath(listSerialPorts());
}

} // namespace daq
