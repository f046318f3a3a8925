// Prints the horn of examples/ with the pattern figures into a PDF file, as
// File > Page Setup... "Include pattern figures" then File > Print to PDF...
// do (scripts/report-page turns its table page into a picture):
//   report_page <examples folder> <output.pdf>
// It runs on the offscreen platform with its own program, profile and user
// folders, so it reads and leaves no settings.
#include "../folders/PictureProgram.h"
#include "main/Main.h"
#include "main/OpenAntennaFile.h"
#include "platform/FileDialogs.h"
#include "print/PageSettings.h"
#include "print/Printing.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <examples folder> <output.pdf>\n", argv[0]);
        return 2;
    }
    const PictureSession session(argv);

    TFrm_Main window;
    OpenAntennaFile(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("horn.ant")), 2);
    TAntenna& horn = *window.Slots[2];
    if (horn.Empty) {
        std::fprintf(stderr, "no horn.ant in %s\n", argv[1]);
        return 1;
    }
    PageSettings.PrintTitle = horn.AntennaType;
    PageSettings.PrintColor = 1;
    PageSettings.PrintFigures = 1;
    PageSettings.Confirmed = true;
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    SetFileDialogHook([&](FileDialogRequest&) { return output; });
    window.Mnu_PrintPdf->trigger();
    if (!QFileInfo::exists(output)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}
