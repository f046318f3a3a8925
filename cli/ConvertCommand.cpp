/*
 * Converts one antenna file into the format named by the output's extension, and returns the exit
 * status.
 */
#include "ConvertCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "FileFormats.h"

int RunConvert(const QString& input, const QString& output, MessagesToStandardError& messages) {
    // The output's name is checked first: a wrong name wastes no read.
    const TFileFormat format = FormatOfName(output);
    if (format == TFileFormat::Unknown) {
        ReportError(QStringLiteral("%1: cannot tell the format: the name must end in %2")
                        .arg(output, WrittenExtensions()));
        return 1;
    }
    const std::optional<OpenedAntenna> opened = ReadAntennaFile(input, messages);
    if (!opened)
        return 1;
    // The status rests on WriteAntennaFile's result alone.
    return WriteAntennaFile(*opened->antenna, format, output) ? 0 : 1;
}
