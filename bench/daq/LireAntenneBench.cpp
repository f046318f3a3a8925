// One LireAntenne over a pseudo-terminal, with the simulated module moving
// every byte at the pace of a 19200 baud line, against the wire time of the
// bytes the reading moves; and the same exchange of bytes made by a bare
// client with blocking reads and writes and no library, which is what the
// module and the pseudo-terminal cost alone. Each also counts the times a
// thread of the process (the PC's or the module's) went to sleep per reading:
// its wake-ups, which do not depend on the machine's load.
//
// Each runs twice: on any core, and with the PC's and the module's threads
// on one core. On a real bench the module is its own hardware and answers a
// byte at once; here, when its thread and the PC's run on two cores of a
// virtual machine, every turn of the line costs a wake-up across cores,
// some tens of microseconds that belong neither to the library nor to the
// module. On one core a turn is a switch on the same core.
#include "Daq.h"
#include "Detector.h"
#include "Module.h"
#include "ModuleProtocol.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "SerialModuleServer.h"
#include "ShippedCalibration.h"
#include "platform/Deadline.h"
#include "platform/UsbBridgeLookup.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

// PC to module: 0x40, its complement, five acknowledges; module to PC: the
// echo of 0x40, five reading bytes, the complement of the last one.
constexpr int BytesPerReading = 14;

long voluntarySwitches() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// Keeps the calling thread, and the threads it starts, on the core it runs
// on while it lives, when oneCore is set.
class CorePin {
public:
    explicit CorePin(bool oneCore) {
        if (!oneCore || ::sched_getaffinity(0, sizeof(saved), &saved) != 0) {
            return;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        pinned = ::sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~CorePin() {
        if (pinned) {
            ::sched_setaffinity(0, sizeof(saved), &saved);
        }
    }
    CorePin(const CorePin&) = delete;
    CorePin& operator=(const CorePin&) = delete;

private:
    cpu_set_t saved{};
    bool pinned = false;
};

// Runs one reading per iteration and reports the wire time and the wake-ups per reading.
template <typename Reading> void readEach(benchmark::State& state, bool paced, Reading reading) {
    const long switchesBefore = voluntarySwitches();
    for (auto _ : state) {
        if (!reading()) {
            state.SkipWithError("reading failed");
            break;
        }
    }
    state.counters["wire_floor_ms"] =
        paced ? BytesPerReading * sim::SerialModuleServer::ByteTimeMs : 0.0;
    state.counters["sleeps_per_reading"] =
        benchmark::Counter(static_cast<double>(voluntarySwitches() - switchesBefore),
                           benchmark::Counter::kAvgIterations);
}

void readOverSerialLine(benchmark::State& state, bool paced) {
    const CorePin pin(state.range(0) != 0);
    sim::Module module(sim::makeBuiltInPattern("horn"), sim::Detector(sim::shippedCalibration()),
                       sim::Positioner(), [] { return daq::steadyClock().nowMs(); });
    sim::SerialModuleServer server(module, {paced});
    ::setenv(daq::DeviceVariable, server.devicePath().c_str(), 1);
    server.start();
    if (SetPortType(1) != 1 || OpenDriver() != 1 || Speed_PC() != 1 || portinit(3, 1, 0) != 1) {
        state.SkipWithError("no link to the simulated module");
        return;
    }
    float level = 0;
    int scratch = 0;
    int angle = 0;
    readEach(state, paced, [&] {
        const bool read = LireAntenne(1, 0, &level, 333, &scratch, &angle) == 1;
        benchmark::DoNotOptimize(level);
        return read;
    });
    SetPortType(0);
    ::unsetenv(daq::DeviceVariable);
}

// A reading as the library makes it, byte by byte: the command and its
// complement around the module's echo, then each reading byte acknowledged,
// then the complement of the last one.
bool BareReading(int fd) {
    using namespace daq::protocol;
    std::uint8_t byte = ReadCommand;
    const auto put = [&](std::uint8_t value) { return ::write(fd, &value, 1) == 1; };
    const auto get = [&] { return ::read(fd, &byte, 1) == 1; };
    if (!put(ReadCommand) || !get() || !put(ReadCommand ^ 0xFF))
        return false;
    for (int i = 0; i < ReadingBytes; ++i) {
        if (!get() || !put(Acknowledge))
            return false;
    }
    return get();
}

void readWithoutLibrary(benchmark::State& state, bool paced) {
    const CorePin pin(state.range(0) != 0);
    sim::Module module(sim::makeBuiltInPattern("horn"), sim::Detector(sim::shippedCalibration()),
                       sim::Positioner(), [] { return daq::steadyClock().nowMs(); });
    sim::SerialModuleServer server(module, {paced});
    server.start();
    const int fd = ::open(server.devicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (fd < 0 || ::tcgetattr(fd, &settings) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    ::cfmakeraw(&settings);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &settings);
    readEach(state, paced, [&] { return BareReading(fd); });
    ::close(fd);
}

void BM_LireAntenne19200Baud(benchmark::State& state) {
    readOverSerialLine(state, true);
}
void BM_LireAntenneUnpaced(benchmark::State& state) {
    readOverSerialLine(state, false);
}

void BM_ModuleAlone19200Baud(benchmark::State& state) {
    readWithoutLibrary(state, true);
}
void BM_ModuleAloneUnpaced(benchmark::State& state) {
    readWithoutLibrary(state, false);
}

BENCHMARK(BM_LireAntenne19200Baud)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LireAntenneUnpaced)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_ModuleAlone19200Baud)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ModuleAloneUnpaced)
    ->ArgName("one_core")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
