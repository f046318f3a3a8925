// Time of one 2D redraw of the main window's graph with all 48 planes of the
// six folders shown and the acquisition's plane recording, at the normal
// (380) and the large-fonts (476) size and in a large window (1000), with one
// plane holding levels of +-1e30, +-inf and NaN dB (as a damaged file may),
// which should cost about the same as the others, and with the pattern marks
// of every plane shown. A run redraws the view on every 100 ms acquisition
// tick: between two ticks only the acquisition's plane changes ("live").
// When a folder's plane changes too ("stored": an opened file, a view
// choice, Set MSL Position) everything is drawn again.
#include "FolderPatterns.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFacts.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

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

// The acquisition's plane: a recording half way round a main lobe.
TPlan& Recording(TFrm_Main& window) {
    TPlan& live = window.Slots[1]->Plans[1];
    window.Slots[1]->Empty = false;
    live.Empty = false;
    live.Visible = true;
    for (int a = 0; a < AngleCount; ++a) {
        const double c = std::cos(a * std::numbers::pi / 180);
        live.Data[a] = a < 180 ? static_cast<float>(-30.0 + 30.0 * c * c) : -30.0f;
    }
    return live;
}

// One acquisition tick: its reading, a folder's level nudged and put back
// when one is given, and the redraw. Its own function, so that a profiler
// can count the ticks alone (valgrind --toggle-collect='*Tick*').
[[gnu::noinline]] void Tick(TFrm_Main& window, TPlan& live, TPlan* stored, int tick) {
    live.Data[tick % 180] += tick % 2 == 0 ? 0.5f : -0.5f;
    if (stored)
        stored->Data[tick % AngleCount] += tick % 2 == 0 ? 0.5f : -0.5f;
    window.Redraw2D(window.GraphAnt1->BitmapCanvas());
}

// range(0): the graph's size; range(1): 1 when one plane holds extreme levels;
// range(2): 1 with View > Pattern Marks on; range(3): 0 when only the
// acquisition's plane changes between two redraws, 1 when a folder's plane
// changes too.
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
    TPlan& live = Recording(window);
    TPlan& stored = window.Slots[4]->Plans[2];
    if (window.GraphAnt1->width() != size) {
        state.SkipWithError("graph size differs from the layout asked for");
        return;
    }
    int tick = 0;
    for (auto _ : state)
        Tick(window, live, storedChanges ? &stored : nullptr, tick++);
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
