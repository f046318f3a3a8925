/*
 * Sends and receives single bytes over the serial line, pairing each with an answer from the
 * module; LastByte and PendingEcho carry the echo owed after a receive over to the next send.
 */
#include "KWUsbPortAnt.h"

#include "ModuleProtocol.h"
namespace daq {

using namespace protocol;

int KWUsbPortAnt::SendByte(std::uint8_t value) {
    if (!Handle.isOpen()) {
        return 0;
    }
    if (PendingEcho == 1) {
        // Bytes other than the expected echo are read and dropped.
        readUntil(LastByte);
        if (Error == 1) {
            return 0;
        }
    }
    bool written = writeOnce(value);
    LastByte = value;
    if (!ReadOneByte()) {
        return 0;
    }
    if (NoConfirm != 1) {
        written = writeOnce(value ^ 0xFF);
    }
    PendingEcho = 0;
    return written ? 1 : 0;
}

int KWUsbPortAnt::ReceiveByte(std::uint16_t& value) {
    if (!Handle.isOpen() || !ReadOneByte()) {
        return 0;
    }
    value = IoByte;
    if (!writeOnce(Acknowledge)) {
        return 0;
    }
    LastByte = value ^ 0xFF;
    PendingEcho = 1;
    return 1;
}

} // namespace daq
