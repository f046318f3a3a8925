#pragma once

#include "KWPort.h"
#include "platform/SerialLine.h"

#include <cstdint>

namespace daq {

// The link over the USB-to-serial bridge: a serial line at 19200 baud on
// which every byte is answered. The byte exchange itself belongs to the
// variant for the antenna bench (KWUsbPortAnt).
class KWUsbPort : public KWPort {
public:
    int ResetLink() override;
    void SetPorts(int, int) override {}
    void SetTimeout(double ms) override { Timeout = ms; }
    void SelectDevice(int) override {}
    void SetHardAccess(int) override {}
    int Synchronize(int initiate) override;
    // The module's program is already in place on this link: nothing to send.
    int TransferProgram(const char*) override { return 1; }
    int StartProgram(const char* name) override;
    int GetError() override { return Error; }
    int SendByte(std::uint8_t) override { return 0; }
    int ReceiveByte(std::uint16_t&) override { return 0; }
    int StartDriver() override;

    // While 1, SendByte leaves out the complement byte.
    std::int32_t NoConfirm = 0;
    // A byte was received and the module's echo of its complement is still to be read.
    std::int32_t PendingEcho = 0;
    std::int32_t Error = 0;
    std::uint8_t LastByte = 0;
    SerialLine Handle;
    std::uint8_t IoByte = 0;
    std::uint32_t Transferred = 0;
    double Timeout = 60000;

protected:
    // One read of a byte into IoByte, waiting at most waitMs.
    bool readOnce(int waitMs);
    // One write of a byte, waiting at most Timeout.
    bool writeOnce(std::uint8_t value);
    // Reads until a byte arrives; on time-out sets Error.
    int ReadOneByte();
    // Reads bytes until one equals expected; on time-out sets Error.
    bool readUntil(std::uint8_t expected);

private:
    bool settle(SerialLine::Result result);
};

} // namespace daq
