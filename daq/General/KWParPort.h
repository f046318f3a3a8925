#pragma once

#include "../KWPort.h"
#include "../platform/PortIoKit.h"

#include <cstdint>
#include <string>

namespace daq {

// The parallel port link. Data register bits 0..3 carry a nibble to the
// module and bit 4 is the PC's strobe; status register bits 3..6 carry a
// nibble from the module and bit 7 is the module's strobe. The byte exchange
// itself belongs to the variant for the antenna bench (KWParPortAnt).
class KWParPort : public KWPort {
public:
    explicit KWParPort(PortIoKit& kit = portIoKit());
    ~KWParPort() override;

    int ResetLink() override;
    void SetPorts(int statusPort, int dataPort) override;
    // Never shorter than 5000 ms: the handshake needs that much on slow machines.
    void SetTimeout(double ms) override;
    void SelectDevice(int n) override;
    void SetHardAccess(int mode) override;
    int Synchronize(int initiate) override;
    int TransferProgram(const char* fileName) override;
    int StartProgram(const char* name) override;
    int GetError() override;
    int StartDriver() override;
    // Waits for the module to acknowledge the last byte it sent.
    virtual int WaitAcknowledge() = 0;

    std::int32_t PendingAck = 0;
    std::int32_t Error = 0;
    std::uint8_t AckPattern = 0;
    std::int32_t DataPort = 0;
    std::int32_t StatusPort = 0;
    HwHandle Driver = NoHwHandle;
    double Timeout = 60000;
    std::int32_t DeviceNumber = 0;
    std::string DeviceName = "TVicDevice0";

protected:
    std::uint8_t readStatus();
    void writeData(std::uint8_t value);
    // Polls the status register until (status & mask) == expected; on time-out
    // sets Error and fails.
    bool waitStatus(std::uint8_t mask, std::uint8_t expected);
    const MillisecondClock& clock() const { return kit.clock(); }

    // Whether an exchange goes on after a byte whose send or receive gave
    // result: the single results are not looked at, but a failure with the
    // sticky error set means a wait ran out (or an acknowledge is owed on a
    // link in error), and every further byte would only wait again.
    bool goesOn(int result) const;

private:
    // Returns whether the exchange goes on.
    bool sendName(const char* name);

    PortIoKit& kit;
};

} // namespace daq
