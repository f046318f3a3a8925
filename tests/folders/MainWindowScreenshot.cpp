// Writes a picture of the main window with several folders' patterns, taken
// from the simulated bench's antenna models, in one of the graph's views: the
// 2D view with the graph cursors shown (the default), or folder 1's antenna in
// the E/H or 3D view, or every pattern in the Cartesian view, or the
// full-screen input data with a level and a position shown. With "marks",
// View > Pattern Marks is on and the horn's E plane selected (as a click on
// its trace selects it), without the cursors. With "reference" and a NEC2
// deck, the Yagi's folder alone is shown, with the deck's cuts computed by
// nec2c as its references. With "large", the window is made as large as on a
// 1280 x 1024 screen:
//   main_window_screenshot <output.png> [2d|eh|3d|cartesian|fullscreen] [marks] [large]
//   main_window_screenshot <output.png> [view] [large] reference <deck.nec>
// It runs on the offscreen platform with its own program, profile and user
// folders, so it reads and leaves no settings.
#include "PictureProgram.h"

#include "PatternModel.h"
#include "analysis/NecRunner.h"
#include "analysis/PlaneReference.h"
#include "antenna/Measurements.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// A plane from a level rule (dB for a direction in degrees), kept inside the
// instrument's -30..0 dB, with its measurements.
void FillPlane(TPlan& plan, const std::function<double(double)>& level) {
    for (int a = 0; a < AngleCount; ++a)
        plan.Data[a] = static_cast<float>(std::clamp(level(a), -30.0, 0.0));
    plan.Empty = false;
    plan.Visible = true;
    ScanMaximum(plan);
    ComputeHalfPower(plan.MSP, plan.Data, plan.MSL, plan.HalfPower1, plan.HalfPower2);
}

void FillFolders(TFrm_Main& window, const QString& folder) {
    const auto horn = sim::makeBuiltInPattern("horn");
    const auto dipole = sim::makeBuiltInPattern("dipole");
    const auto yagi = sim::makeBuiltInPattern("yagi");
    const struct {
        int slot;
        const char* file;
        std::function<double(double)> e, h;
    } folders[] = {
        {2, "horn.ant", [&](double a) { return horn->levelDb(a); },
         [&](double a) { return horn->levelDb(a * 0.75) - 1.5; }},
        {3, "dipole.ant", [&](double a) { return dipole->levelDb(a + 90); },
         [&](double a) { return -2.0 - 0.8 * std::cos(a * 0.0349); }},
        {4, "yagi.ant", [&](double a) { return yagi->levelDb(a - 90); },
         [&](double a) { return yagi->levelDb(a * 0.9 - 90) - 2.0; }},
    };
    for (const auto& f : folders) {
        TAntenna* antenna = window.Slots[f.slot];
        antenna->FileName = folder + QLatin1Char('/') + QLatin1String(f.file);
        antenna->Untitled = false;
        FillPlane(antenna->Plans[1], f.e);
        FillPlane(antenna->Plans[2], f.h);
    }
    window.Slots[3]->Modified = true;
}

// The graph cursors shown by the Cursors command, at two chosen angles.
void ShowCursors(TFrm_Main& window) {
    window.GraphAnt1->Cursors[1]->SetAngle(330.0f);
    window.GraphAnt1->Cursors[2]->SetAngle(28.5f);
    window.SBtn_Cursor->click();
}

// The view by its menu item, as the user picks it.
void ShowView(TFrm_Main& window, int viewMode) {
    QAction* items[] = {window.Mnu_G2D, window.Mnu_GEH, window.Mnu_G3D, window.Mnu_Cartesian,
                        window.Mnu_FullScreen};
    items[viewMode - 1]->trigger();
    if (viewMode == 5) {
        // What the acquisition would show while connected.
        window.Lab_AffSignal->setText(QStringLiteral("-12.5"));
        window.Lab_AffPosition->setText(QStringLiteral("127"));
    }
}

// The Yagi's folder alone, its planes beside the deck's cuts; false when
// nec2c cannot compute the deck (the reason is written).
bool ShowYagiReference(TFrm_Main& window, const QString& deck) {
    const NecRun run = RunNecDeck(deck);
    if (run.failure != NecFailure::None) {
        std::fprintf(stderr, "%s\n", qPrintable(NecFailureMessage(deck, run)));
        return false;
    }
    for (const int slot : {2, 3})
        for (TPlan& plan : window.Slots[slot]->Plans)
            plan.Visible = false;
    for (const int n : {1, 2}) {
        TPlaneReference reference;
        reference.source = TPlaneReference::Source::Nec;
        reference.deckName = QStringLiteral("yagi.nec");
        reference.cut = n == 1 ? ReferenceCut::E : ReferenceCut::H;
        reference.necLevels = n == 1 ? run.cuts.e : run.cuts.h;
        SetPlaneReference(window.Slots[4]->Plans[n], reference);
    }
    window.SelectAntenne(4);
    return true;
}

// The size of a window on a 1280 x 1024 screen, less the desktop's bars.
const QSize LargeWindow(1100, 820);

} // namespace

int main(int argc, char** argv) {
    const char* const views[] = {"2d", "eh", "3d", "cartesian", "fullscreen"};
    int viewMode = 1;
    if (argc >= 3) {
        const auto named = std::find_if(std::begin(views), std::end(views), [&](const char* v) {
            return std::strcmp(v, argv[2]) == 0;
        });
        viewMode = named == std::end(views) ? 0 : static_cast<int>(named - std::begin(views)) + 1;
    }
    bool marks = false;
    bool large = false;
    bool known = true;
    QString deck;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "reference") == 0 && i + 1 < argc) {
            deck = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        marks = marks || std::strcmp(argv[i], "marks") == 0;
        large = large || std::strcmp(argv[i], "large") == 0;
        known = known && (std::strcmp(argv[i], "marks") == 0 || std::strcmp(argv[i], "large") == 0);
    }
    const bool reference = !deck.isEmpty();
    if (argc < 2 || argc > 6 || viewMode == 0 || !known || (marks && reference)) {
        std::fprintf(stderr,
                     "usage: %s <output.png> [2d|eh|3d|cartesian|fullscreen] [marks] [large] "
                     "[reference <deck.nec>]\n",
                     argv[0]);
        return 2;
    }
    const PictureSession session(argv);

    TFrm_Main window;
    if (large)
        window.resize(LargeWindow);
    FillFolders(window, session.Home());
    if (viewMode == 1 && !marks && !reference)
        ShowCursors(window);
    window.SelectAntenne(2);
    if (reference && !ShowYagiReference(window, deck))
        return 1;
    ShowView(window, viewMode);
    if (marks) {
        window.Mnu_PatternMarks->trigger();
        window.Select_Trace(201);
    }
    window.RedrawGraph();
    QApplication::processEvents();

    if (!SaveWindowPicture(window, argv[1]))
        return 1;
    return 0;
}
