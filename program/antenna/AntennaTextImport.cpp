#include "AntennaText.h"

#include "AntennaFile.h"
#include "Cp1252.h"
#include "Measurements.h"
#include "NumberText.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

const QString ImportLineBreak = QStringLiteral("\r\n");

// Index of the first line beginning with prefix, ignoring case; -1 if none.
qsizetype FindLine(const QStringList& lines, QStringView prefix) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Lines from `from` up to the first empty one, each followed by CR LF. A block
// that runs past the last line is damage, told from the block's first line.
std::optional<QString> ReadBlock(const QStringList& lines, qsizetype from, TReadFailure& why) {
    QString block;
    for (qsizetype i = from;; ++i) {
        if (i >= lines.size()) {
            FailRead(why, FileOtherFailure, ReasonBlockNotEnded, LineNumber(from));
            return std::nullopt;
        }
        if (lines[i].isEmpty())
            return block;
        block += lines[i] + ImportLineBreak;
    }
}

// Plane of an attenuation line's label: E, H (any case) or a digit 1..8.
int PlaneOfLabel(QChar label) {
    const QChar upper = label.toUpper();
    if (upper == u'E')
        return 1;
    if (upper == u'H')
        return 2;
    if (label >= u'1' && label <= u'8')
        return label.unicode() - u'0';
    return 0;
}

// One "P - <label> - attenuation : <number>" line per plane column. A number
// that does not convert is a format error on a numbered line and another
// failure on an E or H line.
int ReadAttenuations(const QStringList& lines, qsizetype first, TAntenna& antenna,
                     TReadFailure& why) {
    const QString prefix = QStringLiteral("P - ");
    const QString key = QStringLiteral(" - attenuation : ");
    for (qsizetype i = first;; ++i) {
        if (i >= lines.size())
            return FailRead(why, FileOtherFailure, ReasonBlockNotEnded, LineNumber(first));
        const QString& line = lines[i];
        if (line.isEmpty())
            return FileOk;
        // Lines of the block after the first need not start with the prefix;
        // one without it has no label.
        const qsizetype labelAt = line.indexOf(prefix, 0, Qt::CaseInsensitive);
        const QStringView rest =
            labelAt < 0 ? QStringView() : QStringView(line).sliced(labelAt + prefix.size());
        const int plane = rest.isEmpty() ? 0 : PlaneOfLabel(rest[0]);
        if (plane == 0)
            return FailRead(why, FileFormatError, ReasonNoPlaneLabel, LineNumber(i));
        const qsizetype at = line.indexOf(key, 0, Qt::CaseInsensitive);
        // Without its key the whole line stands where the number should.
        const QStringView number =
            at < 0 ? QStringView(line) : QStringView(line).sliced(at + key.size());
        const std::optional<float> value = at < 0 ? std::nullopt : ParseFileNumber(number);
        if (!value)
            return FailRead(why, rest[0].isDigit() ? FileFormatError : FileOtherFailure,
                            ReasonNotANumber, LineNumber(i), number);
        antenna.Plans[plane].Attenuation = *value;
    }
}

// Columns of the level table, from the header's first label (the text after
// "Angle" and a tab, up to the next tab): "E" gives the two planes of an E/H
// antenna, "1" the eight patterns; 0 for anything else, a label that no tab
// ends included.
int ColumnCount(const QString& header) {
    const QString key = QStringLiteral("Angle\t");
    const qsizetype at = header.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    const qsizetype from = at + key.size();
    const qsizetype end = header.indexOf(u'\t', from);
    if (end < 0)
        return 0;
    const QStringView label = QStringView(header).sliced(from, end - from);
    if (label == u"E")
        return 2;
    if (label == u"1")
        return PlaneCount;
    return 0;
}

// Row of angle a at lines[row]: the text after the first "a<tab>" of the
// line, split at tabs into one level per column, the last taking the rest of
// the line.
int ReadRow(const QStringList& lines, qsizetype row, int angle, int columns, TAntenna& antenna,
            TReadFailure& why) {
    if (row >= lines.size())
        return FailRead(why, FileFormatError, ReasonEndsBeforeAngle, qint64{lines.size()}, angle);
    const QString& line = lines[row];
    const QString key = QString::number(angle) + u'\t';
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return FailRead(why, FileFormatError, ReasonNoRowOfAngle, LineNumber(row), angle);
    QStringView rest = QStringView(line).sliced(at + key.size());
    for (int column = 1; column <= columns; ++column) {
        QStringView field = rest;
        if (column < columns) {
            const qsizetype tab = rest.indexOf(u'\t');
            if (tab < 0)
                return FailRead(why, FileFormatError, ReasonNoRowOfAngle, LineNumber(row), angle);
            field = rest.first(tab);
            rest = rest.sliced(tab + 1);
        }
        const std::optional<float> level = ParseFileNumber(field);
        if (!level)
            return FailRead(why, FileFormatError, ReasonNotANumber, LineNumber(row), field);
        antenna.Plans[column].Data[angle] = *level;
    }
    return FileOk;
}

int ReadLevels(const QStringList& lines, TAntenna& antenna, TReadFailure& why) {
    const qsizetype header = FindLine(lines, u"Angle");
    if (header < 0)
        return FailRead(why, FileFormatError, ReasonNoLevelHeader);
    const int columns = ColumnCount(lines[header]);
    if (columns == 0)
        return FailRead(why, FileFormatError, ReasonBadLevelHeader, LineNumber(header));
    antenna.EHPlanes = columns == 2;
    for (int angle = 0; angle < AngleCount; ++angle) {
        if (const int result = ReadRow(lines, header + 1 + angle, angle, columns, antenna, why);
            result != FileOk)
            return result;
    }
    return FileOk;
}

// A plane with any level other than 0 holds a pattern; every plane gets its
// measurements from its levels.
void TakePatterns(TAntenna& antenna) {
    antenna.PlanCount = 0;
    for (TPlan& plan : antenna.Plans) {
        const bool hasLevel =
            std::any_of(std::begin(plan.Data), std::end(plan.Data), [](float v) { return v != 0; });
        if (hasLevel) {
            plan.Empty = false;
            plan.Visible = true;
            ++antenna.PlanCount;
        }
    }
    if (antenna.PlanCount != 0)
        antenna.Empty = false;
    for (TPlan& plan : antenna.Plans) {
        ScanMaximum(plan);
        ComputeHalfPower(plan.MSP, plan.Data, plan.MSL, plan.HalfPower1, plan.HalfPower2);
    }
}

int ImportLines(const QStringList& lines, TAntenna& antenna, TReadFailure& why) {
    const QString typeKey = QStringLiteral("Antenna Type : ");
    if (const qsizetype i = FindLine(lines, typeKey); i >= 0)
        antenna.AntennaType = lines[i].sliced(typeKey.size());

    if (const qsizetype i = FindLine(lines, u"Description"); i >= 0) {
        const std::optional<QString> description = ReadBlock(lines, i + 1, why);
        if (!description)
            return FileOtherFailure;
        antenna.Description = *description;
    }

    const QString authorKey = QStringLiteral("Author : ");
    if (const qsizetype i = FindLine(lines, authorKey); i >= 0)
        antenna.Author = lines[i].sliced(authorKey.size());

    const QString commentsKey = QStringLiteral("Comments : ");
    if (const qsizetype i = FindLine(lines, commentsKey); i >= 0) {
        const std::optional<QString> more = ReadBlock(lines, i + 1, why);
        if (!more)
            return FileOtherFailure;
        antenna.Comments = lines[i].sliced(commentsKey.size()) + ImportLineBreak + *more;
    }

    if (const qsizetype i = FindLine(lines, u"P - "); i >= 0) {
        if (const int result = ReadAttenuations(lines, i, antenna, why); result != FileOk)
            return result;
    }

    if (const int result = ReadLevels(lines, antenna, why); result != FileOk)
        return result;
    TakePatterns(antenna);
    return FileOk;
}

} // namespace

int ImportTextStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why) {
    TReadFailure unused;
    return ImportLines(SplitTextLines(FromCp1252(stream.readAll())), antenna, why ? *why : unused);
}

int TAntenna::ImportText(const QString& fileName, TReadFailure* why) {
    FileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileOtherFailure;
    const int result = ImportTextStream(*this, file, why);
    return file.error() == QFileDevice::NoError ? result : FileReadError;
}
