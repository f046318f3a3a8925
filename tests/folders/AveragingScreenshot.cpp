// Writes the README's pictures of averaged revolutions: folder 1 holds one
// revolution of the simulated bench's horn with 1 dB of detector noise, a
// slow drift and a reflection that moves from turn to turn; folder 2 the
// average of ten such revolutions with its lowest-to-highest band. The
// picture is of the 2D view or the Cartesian view; with a PDF file named, the
// 2D view is also printed there in colour, as File > Print to PDF prints it:
//   averaging_screenshot <output.png> [2d|cartesian] [printout.pdf]
// It runs on the offscreen platform with its own program, profile and user
// folders, so it reads and leaves no settings.
#include "../support/SimulatedRevolutions.h"
#include "PictureProgram.h"

#include "main/Main.h"
#include "print/PageSettings.h"
#include "print/Printing.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>

#include <cstdio>
#include <cstring>

namespace {

// The horn on a bench with the faults the average is to overcome.
TPlan Recorded(const sim::PatternModel& horn, int revolutions) {
    SimulatedRun run;
    run.pattern = &horn;
    run.revolutions = revolutions;
    run.noiseDb = 1.0;
    run.seed = 7;
    run.belowFullScaleDb = 4.0;
    run.faults.driftDbPerMinute = 0.05;
    run.faults.reflectionDb = -16.0;
    return run.Record();
}

void FillFolder(TFrm_Main& window, int slot, const QString& file, const TPlan& plane) {
    TAntenna* antenna = window.Slots[slot];
    antenna->FileName = file;
    antenna->Untitled = false;
    TPlan& e = antenna->Plans[1];
    const TColor colour = e.Color;
    e = plane;
    e.Color = colour;
    e.Visible = true;
    antenna->Empty = false;
    antenna->PlanCount = 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool cartesian = argc >= 3 && std::strcmp(argv[2], "cartesian") == 0;
    if (argc < 2 || argc > 4 || (argc >= 3 && !cartesian && std::strcmp(argv[2], "2d") != 0)) {
        std::fprintf(stderr, "usage: %s <output.png> [2d|cartesian] [printout.pdf]\n", argv[0]);
        return 2;
    }
    const PictureSession session(argv);

    TFrm_Main window;
    const auto horn = sim::makeBuiltInPattern("horn");
    FillFolder(window, 2, session.File(QStringLiteral("one-revolution.ant")), Recorded(*horn, 1));
    FillFolder(window, 3, session.File(QStringLiteral("average-of-ten.ant")), Recorded(*horn, 10));
    window.SelectAntenne(3);
    (cartesian ? window.Mnu_Cartesian : window.Mnu_G2D)->trigger();
    window.RedrawGraph();
    QApplication::processEvents();

    if (!SaveWindowPicture(window, argv[1]))
        return 1;
    if (argc == 4) {
        window.Mnu_G2D->trigger();
        PageSettings.PrintColor = 1;
        PageSettings.PrintTitle = QStringLiteral("Horn: one revolution, average of ten");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(argv[3]));
        window.Printing->PrintOn(printer);
        std::printf("%s\n", argv[3]);
    }
    return 0;
}
