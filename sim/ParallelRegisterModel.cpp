#include "ParallelRegisterModel.h"

#include "ModuleProtocol.h"
namespace sim {

using namespace daq::protocol;

namespace {
constexpr daq::HwHandle ModelHandle = 1;
constexpr int StatusOffset = 1;

std::uint8_t onStatusLines(std::uint8_t nibble) {
    return static_cast<std::uint8_t>(nibble << 3);
}
} // namespace

ParallelRegisterModel::ParallelRegisterModel(int device, double accessTimeMs)
    : device(device), accessTimeMs(accessTimeMs) {}

daq::HwHandle ParallelRegisterModel::OpenTVicHW32(daq::HwHandle, const std::string&,
                                                  const std::string& deviceName) {
    open = deviceName == "TVicDevice" + std::to_string(device);
    return open ? ModelHandle : daq::NoHwHandle;
}

bool ParallelRegisterModel::GetActiveHW(daq::HwHandle handle) {
    return open && handle == ModelHandle;
}

void ParallelRegisterModel::SetHardAccess(daq::HwHandle, int mode) {
    hardAccessMode = mode;
}

std::uint8_t ParallelRegisterModel::GetPortByte(daq::HwHandle handle, int address) {
    timeMs += accessTimeMs;
    if (!GetActiveHW(handle)) {
        return 0xFF;
    }
    return (address & 3) == StatusOffset ? statusRegister : dataRegister;
}

void ParallelRegisterModel::SetPortByte(daq::HwHandle handle, int address, std::uint8_t value) {
    timeMs += accessTimeMs;
    if (!GetActiveHW(handle) || (address & 3) != 0) {
        return;
    }
    dataRegister = value;
    ++dataWrites;
    if (writesLeft == 0) {
        answering = false;
        writesLeft = -1;
    } else if (writesLeft > 0) {
        --writesLeft;
    }
    if (answering && module != nullptr) {
        dataWritten(value);
    }
}

void ParallelRegisterModel::CloseTVicHW32(daq::HwHandle) {
    open = false;
}

// The module's side of the handshake. Receiving: the low nibble is taken when
// the PC drops its strobe, the high nibble when it raises it again, and the
// byte is complete when the PC shows the high nibble inverted. Sending: the
// low nibble goes out with the module's strobe high, the high nibble with it
// low once the PC has echoed the low one, and after the PC's acknowledge the
// high nibble inverted stays on the lines.
void ParallelRegisterModel::dataWritten(std::uint8_t value) {
    const std::uint8_t nibble = value & 0x0F;
    switch (phase) {
    case Phase::ReceiveLow:
        if (value == SyncByte && module->idle()) {
            statusRegister = SyncStatus;
        } else if ((value & Strobe) == 0) {
            low = nibble;
            statusRegister |= ModuleStrobe;
            phase = Phase::ReceiveHigh;
        }
        break;
    case Phase::ReceiveHigh:
        if (value & Strobe) {
            high = nibble;
            statusRegister &= ~ModuleStrobe;
            phase = Phase::ReceiveEnd;
        }
        break;
    case Phase::ReceiveEnd:
        if (value == ((high | Strobe) ^ 0x0F)) {
            byteReceived(static_cast<std::uint8_t>(high << 4 | low));
        }
        break;
    case Phase::SendLowEcho:
        if (value == low) {
            statusRegister = onStatusLines(high);
            phase = Phase::SendAck;
        }
        break;
    case Phase::SendAck:
        if (value == Strobe) {
            statusRegister = onStatusLines(~high & 0x0F);
            sendNext();
        }
        break;
    }
}

void ParallelRegisterModel::byteReceived(std::uint8_t byte) {
    module->receive(byte);
    sendNext();
}

void ParallelRegisterModel::sendNext() {
    if (!module->hasReply()) {
        phase = Phase::ReceiveLow;
        return;
    }
    const std::uint8_t byte = module->takeReply();
    low = byte & 0x0F;
    high = byte >> 4;
    statusRegister = onStatusLines(low) | ModuleStrobe;
    phase = Phase::SendLowEcho;
}

} // namespace sim
