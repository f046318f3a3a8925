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

// Sends a command and its parameters. On the USB link every byte but the last
// goes without its complement, and the last with it. The results of the
// single sends are not looked at: the sticky error flag tells at the end.
void sendCommand(std::initializer_list<std::uint8_t> bytes) {
    KWPort& port = *library.port;
    auto* usb = library.LinkType == UsbLink ? static_cast<KWUsbPort*>(&port) : nullptr;
    std::size_t left = bytes.size();
    for (const std::uint8_t byte : bytes) {
        if (usb) {
            usb->NoConfirm = --left > 0 ? 1 : 0;
        }
        port.SendByte(byte);
    }
}

std::uint8_t receiveReply() {
    std::uint16_t value = 0;
    library.port->ReceiveByte(value);
    return static_cast<std::uint8_t>(value);
}

int succeeded() {
    return library.port->GetError() == 0 ? 1 : 0;
}

// A command answered by one byte whose value is not used.
int acknowledgedCommand(std::initializer_list<std::uint8_t> bytes) {
    sendCommand(bytes);
    receiveReply();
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
    sendCommand({ReadCommand});
    std::uint8_t reply[ReadingBytes];
    for (auto& byte : reply) {
        byte = receiveReply();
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
    sendCommand({MotorStopCommand});
    receiveReply();
    library.port->ResetLink();
    return 0;
}

} // extern "C"
