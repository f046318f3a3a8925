#pragma once

#include "KWUsbPort.h"

namespace daq {

// The USB link of the antenna bench. Each byte sent is answered by the module
// and then confirmed with its complement (unless NoConfirm); each byte
// received is acknowledged with 0x10, after which the module echoes its
// complement, read before the next send.
class KWUsbPortAnt : public KWUsbPort {
public:
    int SendByte(std::uint8_t value) override;
    int ReceiveByte(std::uint16_t& value) override;
};

} // namespace daq
