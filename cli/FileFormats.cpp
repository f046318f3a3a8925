/*
 * Maps a file name to the format it is written in, then writes an antenna in that format.
 * FormatOfName asks the exchange-format lookup first, so CSV and MSI names are settled there. Only
 * then does it compare the lowercased last suffix with ant and txt. WriteAntennaFile dispatches on
 * the format to the matching save or export call and turns its result code into a bool and one
 * message.
 */
#include "FileFormats.h"

#include "ConsoleMessages.h"
#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/ExchangeFormats.h"

#include <QFileInfo>

TFileFormat FormatOfName(const QString& fileName) {
    switch (ExchangeFormatOfName(fileName)) {
    case ExchangeFormat::Csv:
        return TFileFormat::Csv;
    case ExchangeFormat::Msi:
        return TFileFormat::Msi;
    case ExchangeFormat::None:
        break;
    }
    // suffix() is the text after the last dot, so "Scan.Final.ANT" gives "ant", while a name
    // without a dot gives an empty suffix and Unknown.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("ant"))
        return TFileFormat::Antenna;
    if (extension == QLatin1String("txt"))
        return TFileFormat::Text;
    return TFileFormat::Unknown;
}

QString WrittenExtensions() {
    return QStringLiteral(".ant, .txt, .csv, .msi or .pln");
}

bool WriteAntennaFile(TAntenna& antenna, TFileFormat format, const QString& fileName) {
    // Starting at the failure code lets Unknown fall through to the generic "cannot be written"
    // message.
    int result = FileWriteFailed;
    switch (format) {
    case TFileFormat::Antenna:
        result = SaveAntennaFile(&antenna, fileName);
        break;
    case TFileFormat::Text:
        result = ExportAntennaText(&antenna, fileName);
        break;
    case TFileFormat::Csv:
        result = ExportAntennaCsv(&antenna, fileName);
        break;
    case TFileFormat::Msi:
        // MSI Planet holds two cuts: a pattern in planes 3 to 8 has no place.
        if (!MsiHoldsAntenna(antenna)) {
            ReportError(QStringLiteral("%1: MSI Planet holds the two planes of an E/H antenna, "
                                       "not %2 patterns")
                            .arg(fileName)
                            .arg(antenna.PlanCount));
            // Returning at once keeps the MSI refusal as the only message, with no generic one
            // after it.
            return false;
        }
        result = ExportAntennaMsi(&antenna, fileName);
        break;
    case TFileFormat::Unknown:
        break;
    }
    if (result != FileOk)
        ReportError(QStringLiteral("%1: cannot be written").arg(fileName));
    return result == FileOk;
}
