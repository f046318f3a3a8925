#include "SerialModuleServer.h"

#include "ModuleProtocol.h"
#include "platform/Deadline.h"
#include <algorithm>
#include <chrono>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace sim {

using namespace daq::protocol;

namespace {
constexpr int PollMs = 50;
// How long the module waits for the rest of a command before it drops it.
constexpr int CommandPatienceMs = 1000;
// The last stretch of a wait for the wire that the module spends awake.
constexpr double AwakeMs = 0.1;

// Waits until the steady clock reads ms: asleep for most of the wait, awake
// for its last stretch, since a sleeping thread wakes up some tens of
// microseconds late (more on an idle virtual machine), which would make the
// module answer later than its wire allows.
void waitUntilMs(double ms) {
    const auto& clock = daq::steadyClock();
    if (ms - clock.nowMs() > AwakeMs) {
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::duration<double, std::milli>(ms - AwakeMs))));
    }
    while (clock.nowMs() < ms) {
    }
}

} // namespace

SerialModuleServer::SerialModuleServer(Module& module, Options options)
    : module(module), options(options) {}

SerialModuleServer::~SerialModuleServer() {
    stop();
}

void SerialModuleServer::start() {
    worker = std::jthread([this](std::stop_token stop) { serve(stop); });
}

void SerialModuleServer::stop() {
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
}

void SerialModuleServer::setAnswering(bool answer) {
    const std::lock_guard guard(lock);
    answering = answer;
}

void SerialModuleServer::inspect(const std::function<void(Module&)>& f) {
    const std::lock_guard guard(lock);
    f(module);
}

std::vector<std::uint8_t> SerialModuleServer::wire(std::size_t count) {
    std::unique_lock guard(lock);
    arrived.wait_for(guard, std::chrono::seconds(1), [&] { return wireLog.size() >= count; });
    return wireLog;
}

// The wire is shared by both directions; a byte is through one byte time
// after the wire was last free.
void SerialModuleServer::occupyWire() {
    wireFreeMs = std::max(daq::steadyClock().nowMs(), wireFreeMs) + ByteTimeMs;
}

// A byte from the PC only takes its time on the wire: whatever the module
// makes of it shows on the line with the module's next byte, which waits
// until both bytes are through. One wait per turn of the line instead of
// two, each of which would wake up late.
void SerialModuleServer::waitForWire() {
    occupyWire();
    waitUntilMs(wireFreeMs);
}

std::optional<std::uint8_t> SerialModuleServer::read(std::stop_token stop, int patienceMs) {
    if (lookahead) {
        const auto byte = lookahead;
        lookahead.reset();
        return byte;
    }
    const double giveUpMs = daq::steadyClock().nowMs() + patienceMs;
    while (!stop.stop_requested() && (patienceMs < 0 || daq::steadyClock().nowMs() < giveUpMs)) {
        pollfd waiting{terminal.masterFd(), POLLIN, 0};
        if (::poll(&waiting, 1, PollMs) <= 0) {
            continue;
        }
        std::uint8_t byte = 0;
        if (::read(terminal.masterFd(), &byte, 1) != 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
            continue;
        }
        if (options.pace) {
            occupyWire();
        }
        {
            const std::lock_guard guard(lock);
            wireLog.push_back(byte);
        }
        arrived.notify_all();
        return byte;
    }
    return std::nullopt;
}

void SerialModuleServer::write(std::uint8_t byte) {
    if (options.pace) {
        waitForWire();
    }
    while (::write(terminal.masterFd(), &byte, 1) != 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SerialModuleServer::serve(std::stop_token stop) {
    if (options.pace) {
        // Wake up on the byte time, not up to the default 50 us after it.
        ::prctl(PR_SET_TIMERSLACK, 1UL);
    }
    while (!stop.stop_requested()) {
        if (const auto byte = read(stop, -1)) {
            handle(*byte, stop);
        }
    }
}

void SerialModuleServer::handle(std::uint8_t byte, std::stop_token stop) {
    bool sync = false;
    bool complement = false;
    {
        const std::lock_guard guard(lock);
        if (!answering) {
            return;
        }
        sync = byte == SyncByte && module.idle();
        if (!sync) {
            complement = module.receive(byte);
        }
    }
    // The module answers every byte with itself; the sync byte with nothing more.
    write(byte);
    if (sync) {
        return;
    }
    if (complement) {
        const auto confirmation = read(stop, CommandPatienceMs);
        if (confirmation && *confirmation != (byte ^ 0xFF)) {
            lookahead = confirmation; // no complement came: it is the next byte
        }
    }
    std::optional<std::uint8_t> last;
    for (;;) {
        std::optional<std::uint8_t> answer;
        {
            const std::lock_guard guard(lock);
            if (module.hasReply()) {
                answer = module.takeReply();
            }
        }
        if (!answer) {
            break;
        }
        write(*answer);
        last = answer;
        const auto acknowledge = read(stop, CommandPatienceMs);
        if (acknowledge != Acknowledge) {
            lookahead = acknowledge;
            const std::lock_guard guard(lock);
            while (module.hasReply()) {
                module.takeReply();
            }
            return;
        }
    }
    if (last) {
        write(*last ^ 0xFF);
    }
}

} // namespace sim
