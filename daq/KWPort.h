#pragma once

#include <cstdint>

namespace daq {

// One link to the acquisition module, moving whole bytes. Results are 1 for
// success and 0 for failure, except ResetLink, which always returns 0. A wait
// that times out sets a sticky error flag that GetError reports.
class KWPort {
public:
    virtual ~KWPort() = default;

    // Sends the reset byte 0xFF and clears the error and pending flags.
    virtual int ResetLink() = 0;
    virtual void SetPorts(int statusPort, int dataPort) = 0;
    virtual void SetTimeout(double ms) = 0;
    virtual void SelectDevice(int n) = 0;
    virtual void SetHardAccess(int mode) = 0;
    virtual int Synchronize(int initiate) = 0;
    virtual int TransferProgram(const char* fileName) = 0;
    virtual int StartProgram(const char* name) = 0;
    virtual int GetError() = 0;
    virtual int SendByte(std::uint8_t value) = 0;
    virtual int ReceiveByte(std::uint16_t& value) = 0;
    virtual int StartDriver() = 0;
};

} // namespace daq
