#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// One run of the built companion (build/bin/orbitscan, found through the
// ORBITSCAN_BIN_DIR the test gets from ctest).
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

CliRun
RunOrbitscan(const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// A file of examples/ in the source tree.
QString ExamplePath(const QString& name);

// The example antennas, by file name.
const QStringList& ExampleNames();

// An antenna file read by the program's own reader, as the companion reads it.
std::unique_ptr<TAntenna> ReadWithProgram(const QString& fileName);
