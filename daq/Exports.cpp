// The thirteen functions of the library. They own one port object and the
// detector calibration for the life of the process.
#include "Daq.h"

#include "Calibration.h"
#include "DetectorLevel.h"
#include "General/KWParPortAnt.h"
#include "KWUsbPortAnt.h"
#include "ModuleProtocol.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace {

using namespace daq;
using namespace daq::protocol;

constexpr int ParallelLink = 0;
constexpr int UsbLink = 1;
constexpr int DeviceTries = 5;
constexpr double FastTimeoutMs = 500;
constexpr char CalibrationFile[] = "detector.dat";

struct Library {
    int LinkType = ParallelLink;
    std::unique_ptr<KWPort> port = std::make_unique<KWParPortAnt>();
    Calibration calibration;
    int AttenuationIndex = 0;
};

// Created when the library is loaded, destroyed (closing the port) when it is unloaded.
Library library;

// Whether an exchange goes on after a byte whose send or receive gave result.
// The results of the single bytes are not what decides an export: the sticky
// error flag tells at the end. But a byte that failed with the flag set
// means a wait ran out (or the link is in error and the module owes an
// acknowledge): every further byte would only wait out the time-out again.
bool goesOn(int result) {
    return result != 0 || library.port->GetError() == 0;
}

// Sends a command and its parameters, up to a byte that ends the exchange. On
// the USB link every byte but the last goes without its complement, and the
// last with it. Returns whether the exchange goes on.
bool sendCommand(std::initializer_list<std::uint8_t> bytes) {
    KWPort& port = *library.port;
    auto* usb = library.LinkType == UsbLink ? static_cast<KWUsbPort*>(&port) : nullptr;
    std::size_t left = bytes.size();
    bool going = true;
    for (const std::uint8_t byte : bytes) {
        if (usb) {
            usb->NoConfirm = --left > 0 ? 1 : 0;
        }
        going = goesOn(port.SendByte(byte));
        if (!going) {
            break;
        }
    }
    if (usb) {
        usb->NoConfirm = 0;
    }
    return going;
}

// Receives one byte of an answer into value; returns whether the exchange goes on.
bool receiveReply(std::uint8_t& value) {
    std::uint16_t received = 0;
    const int result = library.port->ReceiveByte(received);
    value = static_cast<std::uint8_t>(received);
    return goesOn(result);
}

int succeeded() {
    return library.port->GetError() == 0 ? 1 : 0;
}

// A command answered by one byte whose value is not used; the answer is not
// awaited when the command did not go.
int acknowledgedCommand(std::initializer_list<std::uint8_t> bytes) {
    std::uint8_t reply = 0;
    if (sendCommand(bytes)) {
        receiveReply(reply);
    }
    return succeeded();
}

// The low eight bits of v truncated toward zero; 0 when v is no usable number.
std::uint8_t truncatedByte(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) {
        return 0;
    }
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(v));
}

// Reads angle and detector count: 0x40, answered by five bytes (angle high and
// low, raw detector word high and low, one spare byte).
int readAntenna(float* level, int* angle, bool calibrated) {
    if (!library.port || level == nullptr || angle == nullptr || library.port->GetError() != 0) {
        return 0;
    }
    std::uint8_t reply[ReadingBytes] = {};
    if (sendCommand({ReadCommand})) {
        for (auto& byte : reply) {
            if (!receiveReply(byte)) {
                break;
            }
        }
    }
    *angle = reply[0] * 256 + reply[1];
    const double count = detectorCount(static_cast<std::uint16_t>(reply[2] * 256 + reply[3]));
    *level = calibrated ? calibratedLevel(count, library.calibration, library.AttenuationIndex)
                        : testBenchLevel(count);
    return succeeded();
}

} // namespace

extern "C" {

int SetPortType(int type) {
    library.port.reset();
    if (type == ParallelLink) {
        library.port = std::make_unique<KWParPortAnt>();
    } else if (type == UsbLink) {
        library.port = std::make_unique<KWUsbPortAnt>();
    } else {
        return 0;
    }
    library.LinkType = type;
    return 1;
}

int OpenDriver(void) {
    if (!library.port) {
        return 0;
    }
    KWPort& port = *library.port;
    if (library.LinkType == UsbLink) {
        return port.StartDriver() == 1 ? 1 : 0;
    }
    for (int device = 0; device < DeviceTries; ++device) {
        port.SelectDevice(device);
        if (port.StartDriver()) {
            port.SetHardAccess(1);
            return 1;
        }
    }
    return 0;
}

int Speed_PC(void) {
    if (!library.port) {
        return 0;
    }
    library.port->SetTimeout(FastTimeoutMs);
    return 1;
}

int portinit(int initiate, int statusPort, int dataPort) {
    if (!library.port) {
        return 0;
    }
    library.port->SetPorts(statusPort, dataPort);
    const int result = library.port->Synchronize(initiate);
    if (result) {
        readCalibration(CalibrationFile, library.calibration);
    }
    return result;
}

int transfertprog(int, int, const char* fileName) {
    if (!library.port || fileName == nullptr) {
        return 0;
    }
    return library.port->TransferProgram(fileName);
}

int startprog(int, int, const char* programName) {
    if (!library.port || programName == nullptr) {
        return 0;
    }
    return library.port->StartProgram(programName);
}

int LireAntenne(int, int, float* level, int, int*, int* angle) {
    return readAntenna(level, angle, true);
}

int LireAntenneTestBench(int, int, float* level, int, int*, int* angle) {
    return readAntenna(level, angle, false);
}

int CommandeMoteur(int, int, int run, int value) {
    if (!library.port) {
        return 0;
    }
    if (run == 0) {
        return acknowledgedCommand({MotorStopCommand});
    }
    const int high = value / 256;
    const int low = value - 256 * high;
    return acknowledgedCommand(
        {MotorRunCommand, static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low)});
}

int CommandePause(int, int, int pause) {
    if (!library.port) {
        return 0;
    }
    return acknowledgedCommand({PauseCommand, static_cast<std::uint8_t>(pause != 0 ? 1 : 0)});
}

int SetAttenuation(int, int, int step) {
    // A step outside the table has no attenuation to send.
    if (!library.port || step < 0 || step >= CalibrationSteps) {
        return 0;
    }
    library.AttenuationIndex = step;
    // The attenuator works in half-dB steps.
    const double halfSteps = 2.0 * library.calibration.CalibrationTable[step].StepAttenuation;
    return acknowledgedCommand({AttenuatorCommand, truncatedByte(halfSteps)});
}

int Beep_PC(int, int, int value) {
    if (!library.port) {
        return 0;
    }
    return acknowledgedCommand({BeepCommand, static_cast<std::uint8_t>(value)});
}

int Reset_Interface(int, int) {
    if (!library.port) {
        return 0;
    }
    std::uint8_t reply = 0;
    if (sendCommand({MotorStopCommand})) {
        receiveReply(reply);
    }
    library.port->ResetLink();
    return 0;
}

} // extern "C"
