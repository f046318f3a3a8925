// Time of one complete 2D redraw of the main window's graph with all 56 folder
// planes shown, at the normal (380) and the large-fonts (476) size. A run
// redraws everything on every 100 ms acquisition tick.
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFacts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// Every plane of the six folders filled with a distinct lobed pattern and shown.
void ShowAllFolderPlanes(TFrm_Main& window) {
    for (int slot = 2; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            TPlan& p = window.Slots[slot]->Plans[plane];
            p.Empty = false;
            p.Visible = true;
            p.Color = PlaneColor(slot, plane);
            const int lobes = 1 + (slot + plane) % 5;
            for (int a = 0; a < AngleCount; ++a) {
                const double x = std::cos(lobes * (a + 7 * plane) * std::numbers::pi / 180);
                p.Data[a] = static_cast<float>(-30.0 + 30.0 * x * x);
            }
        }
    }
}

void Redraw2D(benchmark::State& state) {
    const int dpi = state.range(0) == 476 ? 120 : 96;
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    SetScreenPixelsPerInch(dpi);
    TFrm_Main window;
    ShowAllFolderPlanes(window);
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
    ->Arg(380)
    ->Arg(476)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Fonts need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
