/*
 * Runs the info command on each named file in turn, collecting JSON entries or text reports, and
 * writes them all at the end.
 */
#include "InfoCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "InfoJson.h"
#include "InfoText.h"

#include <QJsonDocument>

int RunInfo(const QStringList& files, bool json, MessagesToStandardError& messages) {
    int status = 0;
    QJsonArray entries;
    QStringList texts;
    for (const QString& fileName : files) {
        const std::optional<OpenedAntenna> opened = ReadAntennaFile(fileName, messages);
        if (!opened) {
            status = 1;
            // The reason is the last message the reader sent to standard error. When it sent none,
            // a generic one is used, so the JSON entry always carries an error.
            const QString reason = messages.LastMessage();
            entries.append(UnreadFileJson(
                fileName,
                reason.isEmpty() ? fileName + QStringLiteral(": cannot be read") : reason));
            continue;
        }
        const TAntennaReport report = ReportOf(fileName, *opened->antenna, opened->slot);
        if (json)
            entries.append(AntennaJson(report));
        else
            texts << InfoText(report);
    }
    if (json) {
        WriteOutput(QString::fromUtf8(
            QJsonDocument(InfoDocument(entries)).toJson(QJsonDocument::Indented)));
    } else {
        // In text mode an unread file adds no text, and reports are separated by one line feed.
        WriteOutput(texts.join(u'\n'));
    }
    return status;
}
