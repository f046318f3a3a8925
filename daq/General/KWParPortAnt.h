#pragma once

#include "KWParPort.h"

namespace daq {

// The parallel link of the antenna bench: every nibble from the module is
// read ten times and the most frequent value taken, which rides out the
// glitches of long printer cables.
class KWParPortAnt : public KWParPort {
public:
    using KWParPort::KWParPort;

    int SendByte(std::uint8_t value) override;
    int ReceiveByte(std::uint16_t& value) override;
    int WaitAcknowledge() override;

    // The most frequent of ten status reads masked with 0x78 (the first to
    // occur wins a tie); 0xFF when no value occurs twice.
    std::uint8_t Mode10();
};

} // namespace daq
