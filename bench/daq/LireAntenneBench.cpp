// One LireAntenne over a pseudo-terminal, with the simulated module moving
// every byte at the pace of a 19200 baud line, against the wire time of the
// bytes the reading moves.
#include "Daq.h"
#include "Detector.h"
#include "Module.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "SerialModuleServer.h"
#include "ShippedCalibration.h"
#include "platform/Deadline.h"
#include "platform/UsbBridgeLookup.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// PC to module: 0x40, its complement, five acknowledges; module to PC: the
// echo of 0x40, five reading bytes, the complement of the last one.
constexpr int BytesPerReading = 14;

void readOverSerialLine(benchmark::State& state, bool paced) {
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
    for (auto _ : state) {
        if (LireAntenne(1, 0, &level, 333, &scratch, &angle) != 1) {
            state.SkipWithError("reading failed");
            break;
        }
        benchmark::DoNotOptimize(level);
    }
    state.counters["wire_floor_ms"] =
        paced ? BytesPerReading * sim::SerialModuleServer::ByteTimeMs : 0.0;
    SetPortType(0);
    ::unsetenv(daq::DeviceVariable);
}

void BM_LireAntenne19200Baud(benchmark::State& state) {
    readOverSerialLine(state, true);
}
void BM_LireAntenneUnpaced(benchmark::State& state) {
    readOverSerialLine(state, false);
}

BENCHMARK(BM_LireAntenne19200Baud)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LireAntenneUnpaced)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
