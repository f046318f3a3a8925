/*
 * Turns an antenna record into the tab-separated text export and holds the line helpers that the
 * text import and the CSV export share. ExportAntennaText runs the steps in order:
 * AntennaTextLines builds the lines, JoinTextLines ends each with CR LF, ToCp1252 encodes them and
 * WriteBytesAtomically puts the bytes in place. SplitTextLines undoes the joining; here it breaks
 * the description into lines, and the readers use it to cut a whole file.
 */
#include "AntennaText.h"

#include "AntennaFile.h"
#include "AtomicFile.h"
#include "Cp1252.h"
#include "NumberText.h"

#include <QFileInfo>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// Removes leading and trailing blanks and control characters.
QString TrimBlanks(const QString& text) {
    // Only code units up to U+0020 count as blanks, so tabs inside the text stay: "  a\tb \r"
    // gives "a\tb".
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QStringList PlaneColumnLabels(const TAntenna& antenna) {
    // An E/H record yields two columns, so its planes 3..8 are never written, whatever they hold.
    if (antenna.EHPlanes)
        return {QStringLiteral("E"), QStringLiteral("H")};
    QStringList labels;
    for (int plane = 1; plane <= PlaneCount; ++plane)
        labels << QString::number(plane);
    return labels;
}

QString JoinTextLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + LineBreak;
    return text;
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.sliced(start, i - start);
        // The LF of a CR LF pair is skipped so the pair ends one line, not two: "a\r\nb" gives
        // "a", "b", while "a\r\rb" gives "a", "", "b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.sliced(start);
    return lines;
}

QStringList AntennaTextLines(const TAntenna& antenna) {
    QStringList lines;
    lines << QString::fromLatin1(CurrentFileMagic);
    lines << QStringLiteral("Antenna Type : ") + TrimBlanks(antenna.AntennaType);
    lines << QString() << QStringLiteral("Description");
    // Tabs go so that a description line cannot add a column, and the empty line after it ends the
    // block that the import's ReadBlock collects.
    lines << SplitTextLines(QString(antenna.Description).remove(u'\t'));
    lines << QString();
    lines << QStringLiteral("Author : ") + TrimBlanks(antenna.Author);
    // Further lines of a multi-line comment follow as lines of their own.
    lines << QStringLiteral("Comments : ") + TrimBlanks(antenna.Comments);
    lines << QString();

    const QStringList labels = PlaneColumnLabels(antenna);
    for (int column = 1; column <= labels.size(); ++column) {
        lines << QStringLiteral("P - ") + labels[column - 1] + QStringLiteral(" - attenuation : ") +
                     FileGeneralText(antenna.Plans[column].Attenuation);
    }
    lines << QString();
    lines << QStringLiteral("Angle\t") + labels.join(u'\t');
    for (int angle = 0; angle < AngleCount; ++angle) {
        QString row = QString::number(angle);
        for (int column = 1; column <= labels.size(); ++column)
            row += u'\t' + FileLevelText(antenna.Plans[column].Data[angle]);
        lines << row;
    }
    return lines;
}

int ExportAntennaText(const TAntenna* antenna, const QString& fileName) {
    if (!antenna)
        return FileWriteFailed;
    return WriteBytesAtomically(fileName, ToCp1252(JoinTextLines(AntennaTextLines(*antenna))))
               ? FileOk
               : FileWriteFailed;
}

QString ChangeExtension(const QString& fileName, const QString& extension) {
    // Only the bare name is returned, so the caller must add a folder; ".profile" with "txt" gives
    // ".txt".
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return extension;
    return name.left(dot + 1) + extension;
}
