// Time of one 2D redraw of the main window's graph with all 48 planes of the
// six folders shown, at the normal (380) and the large-fonts (476) size and
// in a large window (1000), with one plane holding levels of +-1e30, +-inf
// and NaN dB (as a damaged file may), which should cost about the same as
// the others, and with the pattern marks of every plane shown.
// Two workloads of the program:
//   - "stored:0", an acquisition tick: a run is half way round, the
//     acquisition's plane is still empty (it is shown only once the
//     revolution is complete), and a reading goes through the very entry
//     the program's display timer uses, which moves the needle and draws the
//     arc recorded so far over the kept picture of the folders;
//   - "stored:1", a redraw after a folder's plane changed (an opened file, a
//     view choice, Set MSL Position), with no run under way: everything is
//     drawn again.
// Each iteration leaves the levels as it found them, so the figure does not
// depend on how many iterations run.
#include "FolderPatterns.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFacts.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int HalfTurn = 180;

// Plane 1 of folder 1 as a damaged file may hold it: every tenth degree a
// level far beyond the picture or no number at all.
void DamageOnePlane(TFrm_Main& window) {
    const float extremes[] = {1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    float* data = window.Slots[2]->Plans[1].Data;
    for (int a = 0; a < AngleCount; a += 10)
        data[a] = extremes[(a / 10) % 5];
}

// The level the simulated reading gives at a shown position: a main lobe
// over the first half turn.
float LevelAt(int position) {
    const double c = std::cos(position * std::numbers::pi / 180);
    return position < 180 ? static_cast<float>(-30.0 + 30.0 * c * c) : -30.0f;
}

// Starts a run at 0 degrees and turns the positioner half way round and a
// degree on, one reading a degree, as the display timer would feed them,
// then back to half way: every degree a tick reaches is recorded.
void RunHalfWayRound(TFrm_Main& window) {
    window.Mnu_StartClick();
    for (int position = 0; position <= HalfTurn + 1; ++position)
        window.ApplyModuleReading(LevelAt(position), position);
    window.ApplyModuleReading(LevelAt(HalfTurn), HalfTurn);
}

// Every level of every slot, to show that the iterations left them as they were.
std::vector<float> AllLevels(const TFrm_Main& window) {
    std::vector<float> levels;
    for (int slot = 1; slot <= SlotCount; ++slot)
        for (const TPlan& plan : window.Slots[slot]->Plans)
            levels.insert(levels.end(), std::begin(plan.Data), std::end(plan.Data));
    return levels;
}

// One redraw of the case, in its own function so that a profiler can count
// these alone (valgrind --toggle-collect='*::Tick(*').
// An acquisition tick: the positioner one degree on, or back. Stepping back
// is no turn: the level is stored at its degree, which holds that very level
// already, so every tick leaves the plane as it found it.
// A folder's change: one of its levels moved by half a decibel, up and down
// in turn (so that each redraw sees a change), the view drawn again, and the
// level put back.
[[gnu::noinline]] void Tick(TFrm_Main& window, TPlan* stored, int tick) {
    if (!stored) {
        const int position = HalfTurn + tick % 2;
        window.ApplyModuleReading(LevelAt(position), position);
        return;
    }
    float& level = stored->Data[tick % AngleCount];
    const float kept = level;
    level += tick % 2 == 0 ? 0.5f : -0.5f;
    window.RedrawGraph();
    level = kept;
}

// range(0): the graph's size; range(1): 1 when one plane holds extreme levels;
// range(2): 1 with View > Pattern Marks on; range(3): 0 for an acquisition
// tick, 1 for a redraw after a folder's plane changed.
void Redraw2D(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    // The program's folder and profile of this run alone: the large window's
    // size is kept in the profile when it closes.
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    const QByteArray profileFolder = qgetenv("ORBITSCAN_INI_DIR");
    qputenv("ORBITSCAN_INI_DIR", QFile::encodeName(folder.path()));
    SetScreenPixelsPerInch(size == 476 ? 120 : 96);
    TFrm_Main window;
    if (size > 476)
        window.resize(window.width() + size - 380, window.height() + size - 380);
    ShowAllFolderPlanes(window);
    if (state.range(1) == 1)
        DamageOnePlane(window);
    window.GraphAnt1->PatternMarksShown = state.range(2) == 1;
    const bool storedChanges = state.range(3) == 1;
    TPlan& stored = window.Slots[4]->Plans[2];
    if (window.GraphAnt1->width() != size) {
        state.SkipWithError("graph size differs from the layout asked for");
        return;
    }
    if (!storedChanges) {
        RunHalfWayRound(window);
        if (!window.Acquisition.Recording || !window.Slots[1]->Plans[1].Empty) {
            state.SkipWithError("the run did not reach half way round");
            return;
        }
    }
    const std::vector<float> before = AllLevels(window);
    int tick = 0;
    for (auto _ : state)
        Tick(window, storedChanges ? &stored : nullptr, tick++);
    // Levels compare bit for bit, so that a NaN level equals itself.
    const std::vector<float> after = AllLevels(window);
    if (std::memcmp(before.data(), after.data(), before.size() * sizeof(float)) != 0)
        state.SkipWithError("the iterations changed the levels");
    window.close();
    SetScreenPixelsPerInch(0);
    SetProgramFolder(QString());
    qputenv("ORBITSCAN_INI_DIR", profileFolder);
}

} // namespace

BENCHMARK(Redraw2D)
    ->ArgNames({"size", "extreme", "marks", "stored"})
    ->Args({380, 0, 0, 0})
    ->Args({476, 0, 0, 0})
    ->Args({1000, 0, 0, 0})
    ->Args({380, 1, 0, 0})
    ->Args({380, 0, 1, 0})
    ->Args({380, 1, 1, 0})
    ->Args({380, 0, 0, 1})
    ->Args({1000, 0, 0, 1})
    ->Args({380, 1, 0, 1})
    ->Args({380, 0, 1, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
