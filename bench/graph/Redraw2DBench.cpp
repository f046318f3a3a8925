// Time of one complete 2D redraw of the main window's graph with all 56 folder
// planes shown, at the normal (380) and the large-fonts (476) size, and with
// one plane holding levels of +-1e30, +-inf and NaN dB (as a damaged file may),
// which should cost about the same as the others, and with the pattern marks
// of every plane shown. A run redraws everything on every 100 ms acquisition
// tick.
#include "FolderPatterns.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFacts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <limits>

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

// range(0): the graph's size; range(1): 1 when one plane holds extreme levels;
// range(2): 1 with View > Pattern Marks on.
void Redraw2D(benchmark::State& state) {
    const int dpi = state.range(0) == 476 ? 120 : 96;
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    SetScreenPixelsPerInch(dpi);
    TFrm_Main window;
    ShowAllFolderPlanes(window);
    if (state.range(1) == 1)
        DamageOnePlane(window);
    window.GraphAnt1->PatternMarksShown = state.range(2) == 1;
    if (window.GraphAnt1->width() != state.range(0)) {
        state.SkipWithError("graph size differs from the layout asked for");
        return;
    }
    for (auto _ : state)
        window.Redraw2D(window.GraphAnt1->BitmapCanvas());
    window.close();
    SetScreenPixelsPerInch(0);
    SetProgramFolder(QString());
}

} // namespace

BENCHMARK(Redraw2D)
    ->ArgNames({"size", "extreme", "marks"})
    ->Args({380, 0, 0})
    ->Args({476, 0, 0})
    ->Args({380, 1, 0})
    ->Args({380, 0, 1})
    ->Args({380, 1, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
