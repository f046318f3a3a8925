#include "BoundedCall.h"

#include "Deadline.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <unistd.h>

// Older C libraries name the target thread of a timer signal only by the union member.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace daq {

namespace {

// Without SA_RESTART the signal only makes the sleeping call return with EINTR.
void wake(int) {}

int wakeSignal() {
    return SIGRTMIN + 4;
}

// Once the wait has run out the signal comes again every 20 ms, in case one
// arrived just before the call went to sleep.
constexpr double RepeatMs = 20;
// The timer needs a finite time: a wait longer than a day is taken as a day,
// one that is no number as no wait.
constexpr double LongestWaitMs = 86'400'000;

double boundedWaitMs(double ms) {
    if (std::isnan(ms)) {
        return 0;
    }
    return std::fmin(std::fmax(ms, 0), LongestWaitMs);
}

timespec interval(double ms) {
    const auto whole = static_cast<long long>(ms * 1e6); // ns
    // A zero time would leave the timer disarmed.
    const long long ns = whole > 0 ? whole : 1;
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// A timer that signals the calling thread after a wait and then every
// RepeatMs, with our handler in place and the signal unblocked while it lives.
class WakeTimer {
public:
    explicit WakeTimer(double waitMs) {
        struct sigaction quiet {};
        quiet.sa_handler = wake;
        sigemptyset(&quiet.sa_mask);
        sigaction(wakeSignal(), &quiet, &previousAction);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, wakeSignal());
        pthread_sigmask(SIG_UNBLOCK, &only, &previousMask);

        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = wakeSignal();
        event.sigev_notify_thread_id = ::gettid();
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
            return;
        }
        const itimerspec when{interval(RepeatMs), interval(waitMs)};
        armed = timer_settime(timer, 0, &when, nullptr) == 0;
        created = true;
    }
    ~WakeTimer() {
        const int error = errno;
        // A signal still on its way is delivered to our handler on the return
        // from timer_delete, before the old handler comes back.
        if (created) {
            timer_delete(timer);
        }
        pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
        sigaction(wakeSignal(), &previousAction, nullptr);
        errno = error;
    }
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    bool armed = false;

private:
    struct sigaction previousAction {};
    sigset_t previousMask{};
    timer_t timer{};
    bool created = false;
};

} // namespace

int callWithin(const std::function<int()>& call, double waitMs) {
    const double wait = boundedWaitMs(waitMs);
    const Deadline deadline(wait);
    const WakeTimer timer(wait);
    // Without the timer the call could sleep for ever: better not make it.
    if (!timer.armed) {
        return -1;
    }
    for (;;) {
        const int result = call();
        if (result == 0 || errno != EINTR) {
            return result;
        }
        if (deadline.passed()) {
            errno = ETIMEDOUT;
            return -1;
        }
    }
}

} // namespace daq
