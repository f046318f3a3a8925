// make_examples FOLDER: writes the antenna files of examples/ (ExampleAntennas.h)
// into FOLDER and names each on standard output. The files hold no date of
// their making, so a second run writes the same bytes.
#include "ExampleAntennas.h"
#include "antenna/AntennaFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: make_examples FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(arguments[1]);
    for (TExampleAntenna& example : ExampleAntennas()) {
        const QString path = folder.filePath(example.FileName);
        if (SaveAntennaFile(&example.Antenna, path) != FileOk) {
            std::fprintf(stderr, "make_examples: %s cannot be written\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
