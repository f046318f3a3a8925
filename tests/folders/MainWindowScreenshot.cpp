// Writes a picture of the main window with several folders' patterns, taken
// from the simulated bench's antenna models, and the graph cursors shown:
//   main_window_screenshot <output.png>
// It runs on the offscreen platform with its own program, profile and user
// folders, so it reads and leaves no settings.
#include "PatternModel.h"
#include "antenna/Measurements.h"
#include "graph/Tkwgant.h"
#include "main/Main.h"
#include "platform/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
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

// The cursor display as the Cursors command leaves it.
void ShowCursors(TFrm_Main& window) {
    window.SBtn_Cursor->setChecked(true);
    window.Mnu_Cursors->setChecked(true);
    window.Pan_Cursor->show();
    window.RefreshTableHeadings();
    window.GraphAnt1->Cursors[1]->SetAngle(330.0f);
    window.GraphAnt1->Cursors[2]->SetAngle(28.5f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORBITSCAN_INI_DIR", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    SetProgramFolder(home.path());

    TFrm_Main window;
    FillFolders(window, home.path());
    ShowCursors(window);
    window.SelectAntenne(2);
    window.AjusterTailleTab_Ant();
    window.RedrawGraph();
    QApplication::processEvents();

    const QString output = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
