#pragma once

#include "BenchFaults.h"
#include "Detector.h"
#include "PatternModel.h"
#include "Positioner.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The program of the acquisition module: it takes the PC's bytes one by one,
// runs the commands they make up and queues the bytes of its answers. The
// links (parallel register model, serial line) carry the bytes both ways.
class Module {
public:
    using Clock = std::function<double()>; // milliseconds

    Module(std::unique_ptr<PatternModel> pattern, Detector detector, Positioner positioner,
           Clock clock);

    // Takes one byte from the PC. Returns whether the PC follows it with its
    // complement on the USB link.
    bool receive(std::uint8_t byte);
    bool hasReply() const { return !replies.empty(); }
    std::uint8_t takeReply();
    // Waiting for the first byte of a command (where a sync byte may come).
    bool idle() const { return expect == Expect::Command; }

    // Slow faults of the level from now on (none by default).
    void setFaults(const BenchFaults& faults);
    // Absolute levels: the antenna receives its peak at peakDb (relative to the
    // detector's full scale), as a bench at a fixed range with a transmitter of
    // fixed power would. Without it (the default) the pattern's peak is at
    // 0 dB. Either way the detector sees the level less the attenuator's
    // setting, which the library's calibration adds back.
    void receivePeakAt(double peakDb) { absolutePeakDb = peakDb; }

    Positioner& positioner() { return turntable; }
    Detector& detector() { return sensor; }
    double nowMs() const { return clock(); }

    // What the module has seen, for tests and the console.
    std::vector<std::uint8_t> received;
    std::map<std::string, std::vector<std::uint8_t>> programs;
    std::string startedProgram;
    bool paused = false;
    int beeps = 0;
    int resets = 0;

private:
    enum class Expect {
        Command,
        MotorHigh,
        MotorLow,
        PauseFlag,
        Attenuation,
        BeepValue,
        StartName,
        TransferName,
        TransferSize,
        TransferData,
    };

    bool command(std::uint8_t byte);
    bool parameter(std::uint8_t byte);
    void reply(std::initializer_list<std::uint8_t> bytes);
    void replyReading();
    void reset();

    double receivedLevelDb(double degrees) const;

    std::unique_ptr<PatternModel> pattern;
    std::optional<double> absolutePeakDb;
    Detector sensor;
    Positioner turntable;
    Clock clock;
    BenchFaults faults;
    double faultsSinceMs = 0.0;
    Expect expect = Expect::Command;
    std::deque<std::uint8_t> replies;
    std::uint8_t motorHigh = 0;
    std::string name;
    int sizeBytes = 0;
    std::uint32_t size = 0;
    std::vector<std::uint8_t> program;
};

} // namespace sim
