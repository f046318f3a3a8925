// How many degrees of one revolution the acquisition measures, and how many it
// fills in between two readings, when the simulated bench's positioner turns
// at 6, 10 and 20 degrees a second and the display timer reads it every
// 100 ms (with a few milliseconds of timer jitter).
#include "main/Acquisition.h"

#include "Positioner.h"

#include <benchmark/benchmark.h>

#include <bitset>

namespace {

void RevolutionCoverage(benchmark::State& state) {
    const double speed = static_cast<double>(state.range(0));
    int measured = 0;
    int filled = 0;
    for (auto _ : state) {
        sim::Positioner positioner(speed);
        TAcquisitionState acquisition;
        TAntenna slot;
        slot.Reset(nullptr, QString(), 1);
        double ms = 0;
        auto read = [&] {
            const int position = positioner.reportedAngle(ms);
            return ApplyReading(acquisition, slot, true, -10.0f - position / 36.0f, position, 0.0f);
        };
        read();
        RunStartAngle(acquisition);
        positioner.run(ms, acquisition.Offset);
        std::bitset<AngleCount> read_at;
        for (int tick = 0; tick < 10000; ++tick) {
            ms += 100.0 + (tick % 7) * 3.0 - 9.0;
            const TReadingOutcome outcome = read();
            if (acquisition.Recording || outcome.RevolutionComplete)
                read_at.set(static_cast<std::size_t>(acquisition.ShownPosition));
            if (outcome.RevolutionComplete)
                break;
        }
        measured = static_cast<int>(read_at.count());
        filled = AngleCount - measured;
        benchmark::DoNotOptimize(slot.Plans[1].Data);
    }
    state.counters["measured_deg"] = measured;
    state.counters["filled_deg"] = filled;
}

} // namespace

BENCHMARK(RevolutionCoverage)->Arg(6)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
