// orbitscan: the command-line companion of ORBITSCAN. Information,
// conversion, pictures and gain by comparison of antenna files, with no window: results on
// standard output, messages on standard error, exit status 0 only on success
// (1 when a command fails, 2 when the arguments make no command).
#include "CommandLine.h"
#include "CompareCommand.h"
#include "ConsoleMessages.h"
#include "ConvertCommand.h"
#include "GainCommand.h"
#include "InfoCommand.h"
#include "RenderCommand.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int BadArguments = 2;

// Drawing needs a window system, if only the offscreen one: with no display to
// draw on, the offscreen platform is the one taken.
void UseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int Run(const TCommandLine& line, int& argc, char** argv) {
    switch (line.command) {
    case TCommandLine::Command::Usage:
        break;
    case TCommandLine::Command::Help:
        WriteOutput(UsageText());
        return 0;
    case TCommandLine::Command::Version:
        WriteOutput(QStringLiteral("orbitscan " ORBITSCAN_VERSION "\n"));
        return 0;
    case TCommandLine::Command::Info: {
        const QCoreApplication app(argc, argv);
        MessagesToStandardError messages;
        return RunInfo(line.files, line.json, messages);
    }
    case TCommandLine::Command::Convert: {
        const QCoreApplication app(argc, argv);
        MessagesToStandardError messages;
        return RunConvert(line.files[0], line.files[1], messages);
    }
    case TCommandLine::Command::Compare: {
        const QCoreApplication app(argc, argv);
        MessagesToStandardError messages;
        return RunCompare(line.compare, messages);
    }
    case TCommandLine::Command::Render: {
        UseOffscreenWithoutDisplay();
        const QApplication app(argc, argv);
        MessagesToStandardError messages;
        return RunRender(line.render, messages);
    }
    case TCommandLine::Command::Gain: {
        const QCoreApplication app(argc, argv);
        MessagesToStandardError messages;
        return RunGain(line.gain, messages);
    }
    }
    return BadArguments;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments are the companion's alone: the application is made with the
    // program's name only, so that no file name is taken for a Qt option.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine line = ParseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        ReportError(line.error);
        std::fputs(UsageText().toUtf8().constData(), stderr);
        return BadArguments;
    }
    int applicationArgc = 1;
    const int status = Run(line, applicationArgc, argv);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        ReportError(QStringLiteral("standard output cannot be written"));
        return 1;
    }
    return status;
}
