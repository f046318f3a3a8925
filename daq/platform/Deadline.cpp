/*
 * Measures waits against a MillisecondClock, by default the steady clock held in a function-local
 * static. A Deadline records its start when constructed; with 10 ms set, 2.3 ms left gives
 * remainingMs 3, and passed turns true only after more than 10 ms.
 */
#include "Deadline.h"

#include <chrono>
#include <cmath>

namespace daq {

namespace {

class SteadyClock : public MillisecondClock {
public:
    double nowMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const MillisecondClock& steadyClock() {
    static const SteadyClock clock;
    return clock;
}

Deadline::Deadline(double timeoutMs, const MillisecondClock& clock)
    : clock(clock), startMs(clock.nowMs()), timeoutMs(timeoutMs) {}

bool Deadline::passed() const {
    return clock.nowMs() - startMs > timeoutMs;
}

int Deadline::remainingMs() const {
    const double left = timeoutMs - (clock.nowMs() - startMs);
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
}

} // namespace daq
