// Times of the E/H, Cartesian and 3D views of the main window's graph on the
// offscreen platform, each from the redraw command to the final picture:
// - Redraw3D: step 5 (2761 entries), Surfaces, as the program draws it: the
//   screen refreshed and window messages served at most once per 16 ms frame.
// - Redraw3DPaintPerFace: the same surface with the screen refreshed twice
//   and window messages served after every face.
// - RedrawEH: folder 1's two planes.
// - RedrawCartesian: all 56 folder planes shown.
#include "FolderPatterns.h"
#include "graph/Directivity.h"
#include "graph/Surface3D.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// A main window of the designed size with the folders filled, in a view.
struct ViewWindow {
    explicit ViewWindow(int viewMode) {
        SetProgramFolder(folder.path());
        window = std::make_unique<TFrm_Main>();
        ShowAllFolderPlanes(*window);
        window->ViewMode = viewMode;
        window->GraphAnt1->Step3D = 5;
        window->GraphAnt1->DrawMode3D = 2;
        QApplication::processEvents();
    }
    ~ViewWindow() {
        window->close();
        window.reset();
        SetProgramFolder(QString());
    }
    QTemporaryDir folder;
    std::unique_ptr<TFrm_Main> window;
};

// The screen copies cost only while the graph is on the (offscreen) screen.
bool OnScreen(benchmark::State& state, const ViewWindow& view) {
    if (view.window->GraphAnt1->isVisible())
        return true;
    state.SkipWithError("the graph is not shown");
    return false;
}

void RedrawView(benchmark::State& state, int viewMode) {
    ViewWindow view(viewMode);
    if (!OnScreen(state, view))
        return;
    for (auto _ : state)
        view.window->RedrawGraph();
}

void Redraw3D(benchmark::State& state) {
    RedrawView(state, 3);
}

void RedrawEH(benchmark::State& state) {
    RedrawView(state, 2);
}

void RedrawCartesian(benchmark::State& state) {
    RedrawView(state, 4);
}

// The 3D drawing with the screen refreshed after the fill and after the
// outline of every entry and window messages served after each.
void PaintPerFace3D(TGraphAnt& graph, const TPlan& e, const TPlan& h) {
    QPainter& canvas = graph.BitmapCanvas();
    const QImage snapshot = graph.Bitmap.copy();
    float er[360];
    float hr[360];
    SceneRadii(e.Data, false, er);
    SceneRadii(h.Data, false, hr);
    graph.ClearView();
    graph.RefreshScreen();
    SurfaceScene scene;
    scene.er = er;
    scene.hr = hr;
    scene.radius = graph.Radius;
    scene.elevationRad = graph.ElevationRad;
    scene.azimuthRad = graph.AzimuthRad;
    std::copy(std::begin(graph.ViewVector), std::end(graph.ViewVector), scene.viewVector);
    scene.step = graph.Step3D;
    const Surface3D surface = BuildSurface(scene);
    for (int i = 0; i < SurfaceDrawLimit(surface.layout) && !graph.Cancel3D; ++i) {
        graph.Draw3DEntry(canvas, surface, i);
        graph.RefreshScreen();
        graph.RefreshScreen();
        QCoreApplication::processEvents();
    }
    graph.LastDirectivity = Directivity(e.Data, h.Data, e.MSP);
    graph.Paint();
}

void Redraw3DPaintPerFace(benchmark::State& state) {
    ViewWindow view(3);
    if (!OnScreen(state, view))
        return;
    const TPlans& planes = view.window->Slots[2]->Plans;
    for (auto _ : state)
        PaintPerFace3D(*view.window->GraphAnt1, planes[1], planes[2]);
}

} // namespace

BENCHMARK(Redraw3D)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Redraw3DPaintPerFace)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(RedrawEH)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RedrawCartesian)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
