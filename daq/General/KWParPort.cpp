/*
 * Carries the parallel link's setup and command exchanges (sync, program transfer, program start)
 * over a PortIoKit, leaving the byte exchange itself to a subclass's SendByte, ReceiveByte and
 * WaitAcknowledge. Each exchange first calls StartDriver, which reuses an active driver or opens
 * one. Error is sticky: waits that time out set it, only ResetLink and Synchronize clear it, and
 * exchanges report success as Error == 0. Every wait is a Deadline of Timeout ms on the kit's
 * clock.
 */
#include "KWParPort.h"

#include "../ModuleProtocol.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace daq {

using namespace protocol;

namespace {
constexpr double ShortestTimeoutMs = 5000;
} // namespace

KWParPort::KWParPort(PortIoKit& kit) : kit(kit) {}

KWParPort::~KWParPort() {
    if (kit.GetActiveHW(Driver)) {
        kit.CloseTVicHW32(Driver);
    }
}

int KWParPort::ResetLink() {
    SendByte(ResetByte);
    PendingAck = 0;
    Error = 0;
    return 0;
}

void KWParPort::SetPorts(int statusPort, int dataPort) {
    StatusPort = statusPort;
    DataPort = dataPort;
}

void KWParPort::SetTimeout(double ms) {
    // For example 1000 ms becomes 5000 ms, while 8000 ms is kept.
    Timeout = ms > ShortestTimeoutMs ? ms : ShortestTimeoutMs;
}

void KWParPort::SelectDevice(int n) {
    DeviceNumber = n;
    char name[32];
    // n = 3 gives "TVicDevice3"; the name is used only when StartDriver opens the driver, which it
    // skips while one is active.
    std::snprintf(name, sizeof name, "TVicDevice%d", n);
    DeviceName = name;
}

void KWParPort::SetHardAccess(int mode) {
    kit.SetHardAccess(Driver, mode);
}

int KWParPort::Synchronize(int initiate) {
    Error = 0;
    if (!StartDriver()) {
        return 0;
    }
    // The module speaks first: wait for its sync status, then answer with the sync byte.
    if (initiate == 0) {
        if (!waitStatus(SyncStatusMask, SyncStatus)) {
            return 0;
        }
        writeData(SyncByte);
        return 1;
    }
    // As initiator, repeat the sync byte until the module shows the sync status or Timeout runs
    // out.
    writeData(SyncByte);
    const Deadline deadline(Timeout, clock());
    while ((readStatus() & SyncStatusMask) != SyncStatus) {
        if (deadline.passed()) {
            Error = 1;
            return 0;
        }
        writeData(SyncByte);
    }
    return 1;
}

int KWParPort::TransferProgram(const char* fileName) {
    if (!StartDriver()) {
        return 0;
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        return 0;
    }
    const std::vector<char> program{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    const auto size = static_cast<std::uint32_t>(program.size());
    std::uint16_t reply = 0;
    // The module's reply byte is read but not checked.
    if (!SendByte(TransferCommand) || !ReceiveByte(reply)) {
        return 0;
    }
    if (!sendName(fileName)) {
        return 0;
    }
    // The size goes as three bytes, high first: 70000 = 0x011170 is sent as 0x01, 0x11, 0x70.
    for (const int shift : {16, 8, 0}) {
        if (!SendByte(static_cast<std::uint8_t>(size >> shift))) {
            return 0;
        }
    }
    if (!ReceiveByte(reply)) {
        return 0;
    }
    for (const char byte : program) {
        if (!SendByte(static_cast<std::uint8_t>(byte))) {
            return 0;
        }
    }
    // Error is not cleared here, so one left by an earlier exchange also fails this one.
    return Error == 0;
}

int KWParPort::StartProgram(const char* name) {
    if (!StartDriver()) {
        return 0;
    }
    std::uint16_t reply = 0;
    // Byte results are ignored unless the sticky error says a wait ran out.
    if (goesOn(SendByte(StartCommand)) && goesOn(ReceiveByte(reply))) {
        sendName(name);
    }
    return Error == 0;
}

int KWParPort::GetError() {
    return Error;
}

int KWParPort::StartDriver() {
    if (kit.GetActiveHW(Driver)) {
        return 1;
    }
    // A port that another program holds is waited for no longer than any other wait of the link.
    Driver = kit.OpenWithin(Driver, "TVICHW32", DeviceName, Timeout);
    return kit.GetActiveHW(Driver) ? 1 : 0;
}

std::uint8_t KWParPort::readStatus() {
    return kit.GetPortByte(Driver, StatusPort);
}

void KWParPort::writeData(std::uint8_t value) {
    kit.SetPortByte(Driver, DataPort, value);
}

bool KWParPort::waitStatus(std::uint8_t mask, std::uint8_t expected) {
    const Deadline deadline(Timeout, clock());
    while ((readStatus() & mask) != expected) {
        if (deadline.passed()) {
            Error = 1;
            return false;
        }
    }
    return true;
}

bool KWParPort::goesOn(int result) const {
    return result != 0 || Error == 0;
}

// The bytes of a name and its terminating 0, sent without looking at the
// results, up to one that ends the exchange.
bool KWParPort::sendName(const char* name) {
    // The terminating 0 is sent as well; the loop ends right after it.
    for (const char* p = name;; ++p) {
        if (!goesOn(SendByte(static_cast<std::uint8_t>(*p)))) {
            return false;
        }
        if (*p == '\0') {
            return true;
        }
    }
}

} // namespace daq
