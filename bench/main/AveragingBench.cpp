// How the average of N revolutions comes closer to the antenna's own pattern:
// runs of 1 to 16 revolutions of the simulated bench's horn, 5 dB below full
// scale, with 0.5 dB of Gaussian detector noise, recorded as the program
// records them (a reading every 100 ms with a little timer jitter, at 6
// degrees a second, through the detector and the shipped calibration, each
// turn completed and averaged by the acquisition's own rules). The counter
// rms_error_db is the root-mean-square difference, over the degrees between
// -25 and -5 dB and over eight noise seeds, between the average and the same
// run without noise; rms_error_x_sqrt_n stays about constant when the error
// falls as 1/sqrt(N).
#include "../../tests/support/SimulatedRevolutions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double NoiseDb = 0.5;
constexpr double BelowFullScaleDb = 5.0;
constexpr unsigned Seeds = 8;

TPlan RecordRun(const sim::PatternModel& horn, int revolutions, double noiseDb, unsigned seed) {
    SimulatedRun run;
    run.pattern = &horn;
    run.revolutions = revolutions;
    run.noiseDb = noiseDb;
    run.seed = seed;
    run.belowFullScaleDb = BelowFullScaleDb;
    return run.Record();
}

void AveragedRevolutions(benchmark::State& state) {
    const int revolutions = static_cast<int>(state.range(0));
    const auto horn = sim::makeBuiltInPattern("horn");
    const TPlan reference = RecordRun(*horn, 1, 0.0, 1);
    double error = 0.0;
    for (auto _ : state) {
        double squares = 0.0;
        int count = 0;
        for (unsigned seed = 1; seed <= Seeds; ++seed) {
            const TPlan average = RecordRun(*horn, revolutions, NoiseDb, seed);
            for (int k = 0; k < AngleCount; ++k) {
                if (reference.Data[k] < -25.0f || reference.Data[k] > -5.0f)
                    continue;
                const double d = average.Data[k] - reference.Data[k];
                squares += d * d;
                ++count;
            }
        }
        error = std::sqrt(squares / count);
        benchmark::DoNotOptimize(error);
    }
    state.counters["rms_error_db"] = error;
    state.counters["rms_error_x_sqrt_n"] = error * std::sqrt(revolutions);
}

} // namespace

BENCHMARK(AveragedRevolutions)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
