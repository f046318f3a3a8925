/*
 * Carries single bytes over the parallel link as two nibbles, each handed over with a strobe
 * handshake: the PC toggles data bit 4 and waits on the module's status bit 7. Nibbles read from
 * the module go through Mode10's vote. ReceiveByte leaves PendingAck set and an AckPattern that
 * the next SendByte waits for through WaitAcknowledge.
 */
#include "KWParPortAnt.h"

#include "../ModuleProtocol.h"
#include "../platform/MessageBox.h"

#include <algorithm>
#include <array>

namespace daq {

using namespace protocol;

namespace {
constexpr int Reads = 10;
} // namespace

std::uint8_t KWParPortAnt::Mode10() {
    std::array<std::uint8_t, Reads> reads{};
    for (auto& read : reads) {
        read = readStatus() & NibbleLines;
    }
    std::uint8_t mode = 0xFF;
    // Starting at 1 means a value must occur at least twice, and the strict > keeps the first
    // value to reach the top count.
    long best = 1;
    for (const std::uint8_t candidate : reads) {
        const long count = std::count(reads.begin(), reads.end(), candidate);
        if (count > best) {
            best = count;
            mode = candidate;
        }
    }
    return mode;
}

int KWParPortAnt::SendByte(std::uint8_t value) {
    if (!StartDriver()) {
        showMessageBox("EMETOCTET & DRIVER NOT OPENED", "HEY!!!!");
    }
    if (PendingAck == 1) {
        WaitAcknowledge();
        if (Error == 1) {
            return 0;
        }
    }
    // For 0xA5 the writes are 0x15, 0x05, then 0x0A, 0x1A, and finally 0x15.
    const std::uint8_t low = value & 0x0F;
    writeData(low | Strobe);
    writeData(low);
    if (!waitStatus(ModuleStrobe, ModuleStrobe)) {
        return 0;
    }
    const std::uint8_t high = (value >> 4) & 0x0F;
    writeData(high);
    writeData(high | Strobe);
    if (!waitStatus(ModuleStrobe, 0)) {
        return 0;
    }
    // Strobe high with the high nibble inverted: the module's cue that the byte is complete.
    writeData((high | Strobe) ^ 0x0F);
    PendingAck = 0;
    return 1;
}

int KWParPortAnt::ReceiveByte(std::uint16_t& value) {
    if (!waitStatus(ModuleStrobe, ModuleStrobe)) {
        return 0;
    }
    const std::uint8_t low = (Mode10() >> 3) & 0x0F;
    writeData(low | Strobe);
    writeData(low);
    if (!waitStatus(ModuleStrobe, 0)) {
        return 0;
    }
    const std::uint8_t high = Mode10();
    // The module acknowledges by showing the high nibble inverted.
    AckPattern = high ^ NibbleLines;
    writeData(Strobe);
    // Status bits 3..6 move to bits 4..7: a high read of 0x28 and a low nibble of 0x0A give 0x5A.
    value = static_cast<std::uint16_t>(((high & NibbleLines) << 1) | low);
    PendingAck = 1;
    return 1;
}

int KWParPortAnt::WaitAcknowledge() {
    if (!StartDriver()) {
        return 0;
    }
    // One plain read is tried before the voted reads.
    if ((readStatus() & NibbleLines) == AckPattern) {
        return 1;
    }
    const Deadline deadline(Timeout, clock());
    while (Mode10() != AckPattern) {
        if (deadline.passed()) {
            Error = 1;
            return 0;
        }
    }
    return 1;
}

} // namespace daq
