/*
 * Picks an exchange format from a file name's suffix and passes export and import on to the CSV,
 * MSI or text code.
 */
#include "ExchangeFormats.h"

#include "AntennaFile.h"
#include "AntennaText.h"

#include <QFile>
#include <QFileInfo>

ExchangeFormat ExchangeFormatOfName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"csv")
        return ExchangeFormat::Csv;
    if (suffix == u"msi" || suffix == u"pln")
        return ExchangeFormat::Msi;
    return ExchangeFormat::None;
}

int ExportAntenna(const TAntenna* antenna, const QString& fileName, ExchangeFormat format) {
    switch (format) {
    case ExchangeFormat::Csv:
        return ExportAntennaCsv(antenna, fileName);
    case ExchangeFormat::Msi:
        return ExportAntennaMsi(antenna, fileName);
    case ExchangeFormat::None:
        break;
    }
    // None, and any value the switch does not name, falls through to the tab-separated text
    // export.
    return ExportAntennaText(antenna, fileName);
}

int ImportExchangeFile(TAntenna& antenna, const QString& fileName, ExchangeFormat format,
                       TReadFailure* why) {
    // The name is stored before the file is opened, so it stays in the record even when opening
    // fails.
    antenna.FileName = fileName;
    QFile file(fileName);
    if (format == ExchangeFormat::None || !file.open(QIODevice::ReadOnly))
        return FileOtherFailure;
    const int result = format == ExchangeFormat::Csv ? ImportCsvStream(antenna, file, why)
                                                     : ImportMsiStream(antenna, file, why);
    // A device error during reading turns any result into a read error (2), even when the parser
    // reported success.
    return file.error() == QFileDevice::NoError ? result : FileReadError;
}
