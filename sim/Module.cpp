/*
 * Simulates the acquisition module's program as a byte-driven state machine. receive hands each PC
 * byte either to command, which dispatches on a command byte, or to parameter, which takes the
 * bytes a pending command still needs; expect records which of the two applies. Answers are queued
 * in replies and drained by takeReply. A read takes one clock sample and combines positioner
 * angle, pattern level, bench faults and detector into a five-byte reply. The flag each byte
 * returns tells the link whether a complement byte follows.
 */
#include "Module.h"

#include "ModuleProtocol.h"
namespace sim {

using namespace daq::protocol;

Module::Module(std::unique_ptr<PatternModel> pattern, Detector detector, Positioner positioner,
               Clock clock)
    : pattern(std::move(pattern)), sensor(std::move(detector)), turntable(positioner),
      clock(std::move(clock)) {}

bool Module::receive(std::uint8_t byte) {
    received.push_back(byte);
    return expect == Expect::Command ? command(byte) : parameter(byte);
}

// Call only when hasReply() is true; front() on an empty deque is undefined.
std::uint8_t Module::takeReply() {
    const std::uint8_t byte = replies.front();
    replies.pop_front();
    return byte;
}

void Module::reply(std::initializer_list<std::uint8_t> bytes) {
    replies.insert(replies.end(), bytes);
}

// Angle high and low byte, raw detector word high and low byte, a spare byte.
void Module::replyReading() {
    // One clock sample serves the angle, the level and the fault time, so all three describe the
    // same instant.
    const double now = clock();
    const auto angle = static_cast<std::uint16_t>(turntable.reportedAngle(now));
    const double degrees = turntable.angleAt(now);
    // Degrees turned past the run's plotting start; this chooses the turn level.
    const double pastStart = turntable.turnedAt(now) - turntable.runOffset();
    const std::uint16_t raw =
        sensor.rawWord(faults.levelDb(receivedLevelDb(degrees), degrees, now - faultsSinceMs) +
                       faults.turnLevelDb(pastStart));
    reply({static_cast<std::uint8_t>(angle >> 8), static_cast<std::uint8_t>(angle),
           static_cast<std::uint8_t>(raw >> 8), static_cast<std::uint8_t>(raw), 0});
}

void Module::setFaults(const BenchFaults& newFaults) {
    faults = newFaults;
    // Fault time restarts here, so the drift and the reflection's swing both begin from zero at
    // this call.
    faultsSinceMs = clock();
}

double Module::receivedLevelDb(double degrees) const {
    const double relative = pattern->levelDb(degrees);
    if (!absolutePeakDb) {
        return relative;
    }
    // The pattern is relative to its own peak, so a direction at -3 dB lands 3 dB below the
    // absolute peak.
    return *absolutePeakDb + relative;
}

void Module::reset() {
    turntable.stop(clock());
    turntable.pause(clock(), false);
    paused = false;
    replies.clear();
    // Any half-received command is dropped, so the next byte is read as a command.
    expect = Expect::Command;
    ++resets;
}

// The first byte of a command. Commands that carry parameters send their
// command byte without its complement on the USB link.
bool Module::command(std::uint8_t byte) {
    switch (byte) {
    case ReadCommand:
        replyReading();
        return true;
    case MotorRunCommand:
        expect = Expect::MotorHigh;
        return false;
    case MotorStopCommand:
        turntable.stop(clock());
        reply({MotorStopCommand});
        return true;
    case PauseCommand:
        expect = Expect::PauseFlag;
        return false;
    case AttenuatorCommand:
        expect = Expect::Attenuation;
        return false;
    case BeepCommand:
        expect = Expect::BeepValue;
        return false;
    // Start and transfer echo their command byte at once, then collect a name.
    case StartCommand:
        name.clear();
        expect = Expect::StartName;
        reply({StartCommand});
        return true;
    case TransferCommand:
        name.clear();
        expect = Expect::TransferName;
        reply({TransferCommand});
        return true;
    case ResetByte:
        reset();
        return true;
    // Unknown bytes are ignored and reported as followed by a complement.
    default:
        return true;
    }
}

bool Module::parameter(std::uint8_t byte) {
    switch (expect) {
    case Expect::MotorHigh:
        motorHigh = byte;
        expect = Expect::MotorLow;
        return false;
    case Expect::MotorLow:
        // The motor word is big-endian: 0x01 then 0x2C gives 300.
        turntable.run(clock(), motorHigh * 256 + byte);
        reply({MotorRunCommand});
        break;
    case Expect::PauseFlag:
        paused = byte != 0;
        turntable.pause(clock(), paused);
        reply({PauseCommand});
        break;
    case Expect::Attenuation:
        sensor.setAttenuator(byte);
        reply({AttenuatorCommand});
        break;
    case Expect::BeepValue:
        ++beeps;
        reply({BeepCommand});
        break;
    case Expect::StartName:
        // The name's characters come without complements, its final 0 with one.
        if (byte != 0) {
            name.push_back(static_cast<char>(byte));
            return false;
        }
        startedProgram = name;
        break;
    case Expect::TransferName:
        if (byte != 0) {
            name.push_back(static_cast<char>(byte));
            // Unlike start, each transfer name character is followed by its complement.
            return true;
        }
        size = 0;
        sizeBytes = 0;
        expect = Expect::TransferSize;
        return true;
    case Expect::TransferSize:
        // Three size bytes, most significant first: 0x00 0x01 0x00 gives 256.
        size = size << 8 | byte;
        if (++sizeBytes < 3) {
            return true;
        }
        reply({TransferCommand});
        program.clear();
        // An empty program is stored at once, with no data phase.
        if (size > 0) {
            expect = Expect::TransferData;
            return true;
        }
        programs[name] = program;
        break;
    case Expect::TransferData:
        program.push_back(byte);
        if (program.size() < size) {
            return true;
        }
        programs[name] = program;
        break;
    case Expect::Command:
        break;
    }
    // Each completed command returns the module to waiting for a command byte.
    expect = Expect::Command;
    return true;
}

} // namespace sim
