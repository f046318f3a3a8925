#pragma once

namespace daq {

// A source of time in milliseconds. Every wait of the link is measured on one.
class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual double nowMs() const = 0;
};

// The monotonic clock of the machine.
const MillisecondClock& steadyClock();

// The end of one wait: it has passed when more than the time-out has elapsed
// since it was started.
class Deadline {
public:
    Deadline(double timeoutMs, const MillisecondClock& clock = steadyClock());

    bool passed() const;
    // Whole milliseconds left, rounded up so that a wait never ends early; 0 once passed.
    int remainingMs() const;

private:
    const MillisecondClock& clock;
    double startMs;
    double timeoutMs;
};

} // namespace daq
