#include "KWUsbPort.h"

#include "ModuleProtocol.h"
#include "platform/Deadline.h"
#include "platform/UsbBridgeLookup.h"

namespace daq {

using namespace protocol;

int KWUsbPort::ResetLink() {
    SendByte(ResetByte);
    PendingEcho = 0;
    Error = 0;
    return 0;
}

int KWUsbPort::Synchronize(int initiate) {
    if (Error == 1) {
        return 0;
    }
    if (!Handle.isOpen() && !StartDriver()) {
        return 0;
    }
    if (initiate != 0) {
        writeOnce(SyncByte);
        return readUntil(SyncByte) ? 1 : 0;
    }
    readUntil(SyncByte);
    return writeOnce(SyncByte) ? 1 : 0;
}

int KWUsbPort::StartProgram(const char* name) {
    if (Error == 1 || !Handle.isOpen()) {
        return 0;
    }
    std::uint16_t reply = 0;
    if (!SendByte(StartCommand) || !ReceiveByte(reply)) {
        return 0;
    }
    // The name's bytes go up to the first that leaves the sticky error: each
    // one after it would only wait out the time-out again.
    NoConfirm = 1;
    for (const char* p = name; *p != '\0' && Error == 0; ++p) {
        SendByte(static_cast<std::uint8_t>(*p));
    }
    NoConfirm = 0;
    if (Error == 0) {
        SendByte(0);
    }
    return Error == 0;
}

int KWUsbPort::StartDriver() {
    if (Handle.isOpen()) {
        return 1;
    }
    const auto path = usbLinkDevicePath();
    if (!path || !Handle.open(*path)) {
        return 0;
    }
    IoByte = 0;
    Transferred = 0;
    return 1;
}

// A lost device (unplugged, or the other end gone) is closed and marks the
// link in error; any other outcome only says whether the byte moved.
bool KWUsbPort::settle(SerialLine::Result result) {
    Transferred = result == SerialLine::Result::Done ? 1 : 0;
    if (result == SerialLine::Result::Lost) {
        Error = 1;
        Handle.close();
    }
    return result == SerialLine::Result::Done;
}

bool KWUsbPort::readOnce(int waitMs) {
    return settle(Handle.read(IoByte, waitMs));
}

bool KWUsbPort::writeOnce(std::uint8_t value) {
    IoByte = value;
    return settle(Handle.write(IoByte, static_cast<int>(Timeout)));
}

int KWUsbPort::ReadOneByte() {
    const Deadline deadline(Timeout);
    for (;;) {
        if (readOnce(deadline.remainingMs())) {
            return 1;
        }
        if (Error == 1) {
            return 0;
        }
        if (deadline.passed()) {
            Error = 1;
            return 0;
        }
    }
}

bool KWUsbPort::readUntil(std::uint8_t expected) {
    const Deadline deadline(Timeout);
    while (Error == 0) {
        if (readOnce(deadline.remainingMs()) && IoByte == expected) {
            return true;
        }
        if (deadline.passed()) {
            Error = 1;
        }
    }
    return false;
}

} // namespace daq
