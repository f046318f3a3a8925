/*
 * Shared helpers for the command-line tests. One runs the built orbitscan with given arguments and
 * environment and collects its status and output. Others locate the example files through
 * ORBITSCAN_SOURCE_DIR and read an antenna in process with the program's reader while its message
 * boxes are answered automatically.
 */
#include "CliRun.h"

#include "antenna/OpenAntenna.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

CliRun RunOrbitscan(const QStringList& arguments, const QProcessEnvironment& environment) {
    const QString program =
        QDir(qEnvironmentVariable("ORBITSCAN_BIN_DIR")).filePath(QStringLiteral("orbitscan"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The wait is two minutes. A timeout fails the test but the function still returns whatever
    // output was collected.
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished) << "orbitscan " << arguments.join(u' ').toStdString() << ": "
                          << process.errorString().toStdString();
    CliRun run;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    // The exit code stays -1 if the process timed out or crashed, so status checks fail instead of
    // reading a stale value.
    if (finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

QString ExamplePath(const QString& name) {
    return QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
        .filePath(QStringLiteral("examples/") + name);
}

const QStringList& ExampleNames() {
    static const QStringList names = {
        QStringLiteral("horn.ant"), QStringLiteral("dipole.ant"), QStringLiteral("yagi.ant"),
        QStringLiteral("phased-array.ant"), QStringLiteral("reference-horn.ant")};
    return names;
}

std::unique_ptr<TAntenna> ReadWithProgram(const QString& fileName) {
    // The notice on the oldest layout is the one message a good file brings.
    SetMessageBoxHook([](const QString&, const QString&, unsigned) { return IDOK; });
    std::unique_ptr<TAntenna> antenna;
    const int result = ReadAntennaForSlot(fileName, 2, antenna);
    // The hook is cleared right after the read, so later code gets the default message box
    // behaviour.
    SetMessageBoxHook({});
    EXPECT_EQ(result, 0) << fileName.toStdString();
    return antenna;
}
