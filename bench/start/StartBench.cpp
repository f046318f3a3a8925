// Start of the program to its main window, on the X server of DISPLAY (run it
// under xvfb-run): the time from starting the process to the mapping of the
// window titled ORBITSCAN, each start in a fresh private profile. Counters per
// start: cpu_ms, the CPU time the process used to get there, which a busy
// machine disturbs far less than the time; minstr, the millions of user-space
// instructions it ran by then, which no load disturbs (where the machine
// counts them); settled_cpu_ms, the CPU time once
// the process has gone idle after showing the window (its first paint
// included); rss_mb and peak_rss_mb, the resident memory then and its peak.
//
// Arguments after the benchmark flags name the programs to start, each its own
// benchmark (a build before and after a change side by side, with
// --benchmark_enable_random_interleaving); by default the program of this
// build.
#include "ProcessFacts.h"
#include "ProgramStart.h"
#include "WindowMapWatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto HangBound = std::chrono::seconds(120);
// The process counts as idle once a quiet interval this long adds less than
// QuietCpuMs of CPU time.
constexpr auto QuietInterval = std::chrono::milliseconds(100);
constexpr double QuietCpuMs = 1.0;

// The CPU time of the process once it has gone idle.
double SettledCpuMs(pid_t pid) {
    const auto deadline = Clock::now() + HangBound;
    double used = ProcessCpuMs(pid);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(QuietInterval);
        const double now = ProcessCpuMs(pid);
        if (now - used < QuietCpuMs)
            return now;
        used = now;
    }
    return used;
}

void StartToWindow(benchmark::State& state, const std::string& program) {
    double cpuMs = 0, instructions = 0, settledCpuMs = 0, rssMb = 0, peakRssMb = 0;
    bool instructionsCounted = true;
    for (auto _ : state) {
        WindowMapWatch watch;
        if (!watch.Connected()) {
            state.SkipWithError("no X server: run under xvfb-run -a");
            return;
        }
        const auto started = Clock::now();
        ProgramStart start(program);
        if (start.Pid() == 0 || !watch.WaitForMainWindow("ORBITSCAN", started + HangBound)) {
            state.SkipWithError("the program did not show its main window");
            return;
        }
        const auto shown = Clock::now();
        cpuMs += ProcessCpuMs(start.Pid());
        const double counted = start.Instructions();
        instructions += counted;
        instructionsCounted = instructionsCounted && counted >= 0;
        settledCpuMs += SettledCpuMs(start.Pid());
        const ResidentMemory memory = ProcessResidentMemory(start.Pid());
        rssMb += memory.nowMb;
        peakRssMb += memory.peakMb;
        state.SetIterationTime(std::chrono::duration<double>(shown - started).count());
    }
    const auto perStart = benchmark::Counter::kAvgIterations;
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, perStart);
    if (instructionsCounted)
        state.counters["minstr"] = benchmark::Counter(instructions / 1e6, perStart);
    state.counters["settled_cpu_ms"] = benchmark::Counter(settledCpuMs, perStart);
    state.counters["rss_mb"] = benchmark::Counter(rssMb, perStart);
    state.counters["peak_rss_mb"] = benchmark::Counter(peakRssMb, perStart);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> programs(argv + 1, argv + argc);
    if (programs.empty())
        programs.emplace_back(ORBITSCN_PATH);
    for (const std::string& program : programs) {
        benchmark::RegisterBenchmark(("StartToWindow/" + program).c_str(), StartToWindow, program)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
