#pragma once

#include "Module.h"
#include "platform/PortIoKit.h"

#include <cstdint>

namespace sim {

// The module seen through the parallel port's registers, in place of the port
// I/O kit. Each register access takes a fixed time on the model's own clock,
// so waits and time-outs of the link run in simulated time, as fast as the
// machine allows. The model reacts to every write of the data register with
// the module's side of the nibble handshake.
class ParallelRegisterModel : public daq::PortIoKit, public daq::MillisecondClock {
public:
    // device: the number of the port the module is attached to ("TVicDeviceN").
    explicit ParallelRegisterModel(int device = 0, double accessTimeMs = 0.001);

    // The module behind the port; without one the port reads as an idle, silent line.
    void attach(Module* module) { this->module = module; }
    // A module that stops answering keeps its status lines as they are.
    void setAnswering(bool answering) { this->answering = answering; }
    // The module answers the next `writes` writes of the data register, then
    // stops answering: with a count that ends inside an exchange it stops in
    // the middle of a byte.
    void stopAnsweringAfter(long writes) { writesLeft = writes; }

    daq::HwHandle OpenTVicHW32(daq::HwHandle handle, const std::string& serviceName,
                               const std::string& deviceName) override;
    bool GetActiveHW(daq::HwHandle handle) override;
    void SetHardAccess(daq::HwHandle handle, int mode) override;
    std::uint8_t GetPortByte(daq::HwHandle handle, int address) override;
    void SetPortByte(daq::HwHandle handle, int address, std::uint8_t value) override;
    void CloseTVicHW32(daq::HwHandle handle) override;
    const daq::MillisecondClock& clock() const override { return *this; }
    double nowMs() const override { return timeMs; }

    int hardAccessMode = 0;
    // Writes of the data register so far.
    long dataWrites = 0;
    std::uint8_t dataRegister = 0;
    std::uint8_t statusRegister = 0x68;

private:
    enum class Phase { ReceiveLow, ReceiveHigh, ReceiveEnd, SendLowEcho, SendAck };

    void dataWritten(std::uint8_t value);
    void byteReceived(std::uint8_t byte);
    void sendNext();

    int device;
    double accessTimeMs;
    double timeMs = 0;
    bool open = false;
    bool answering = true;
    long writesLeft = -1; // no limit
    Module* module = nullptr;
    Phase phase = Phase::ReceiveLow;
    std::uint8_t low = 0;
    std::uint8_t high = 0;
};

} // namespace sim
