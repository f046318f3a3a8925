#include "ExchangeFormats.h"

#include "AntennaFile.h"
#include "AntennaText.h"
#include "AtomicFile.h"
#include "ExchangeText.h"
#include "SpreadCsv.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

QString LevelCell(float level) {
    if (std::isnan(level))
        return QStringLiteral("nan");
    if (std::isinf(level))
        return level > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return ShortestFloatText(level);
}

// A level cell: a finite number, or nan, inf, -inf, +inf in any case.
std::optional<float> ParseLevel(QStringView cell) {
    if (cell.compare(u"nan", Qt::CaseInsensitive) == 0)
        return std::nanf("");
    for (const auto& [text, value] :
         {std::pair{u"inf", 1.0f}, std::pair{u"+inf", 1.0f}, std::pair{u"-inf", -1.0f}}) {
        if (cell.compare(text, Qt::CaseInsensitive) == 0)
            return value * INFINITY;
    }
    return ParsePointNumber(cell);
}

// The fields of one line, split at commas; blanks around a field and one pair
// of double quotes around it go ("" inside quotes is a quote). Nothing when a
// quoted field is not closed.
std::optional<QStringList> SplitFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u',') {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (wasQuoted) {
            if (!c.isSpace())
                return std::nullopt;
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

// Plane named by a header label: E, H (any case) or 1..8; 0 for anything else.
int PlaneOfLabel(const QString& label, bool& ehLabel) {
    ehLabel = label.compare(u"E", Qt::CaseInsensitive) == 0 ||
              label.compare(u"H", Qt::CaseInsensitive) == 0;
    if (ehLabel)
        return label.compare(u"E", Qt::CaseInsensitive) == 0 ? 1 : 2;
    if (label.size() == 1 && label[0] >= u'1' && label[0] <= u'8')
        return label[0].unicode() - u'0';
    return 0;
}

// An extra column's label: a name with an underscore ("E_sd").
bool ExtraLabel(const QString& label) {
    return label.contains(u'_');
}

// The planes of the header's level columns after "Angle"; empty when the
// header is not one of ours. Extra columns may follow the level columns;
// their count is extraCount.
std::vector<int> HeaderPlanes(const QStringList& header, bool& ehPlanes, qsizetype& extraCount) {
    if (header.size() < 2 || !header[0].startsWith(u"Angle", Qt::CaseInsensitive))
        return {};
    qsizetype levelEnd = 1;
    while (levelEnd < header.size() && !ExtraLabel(header[levelEnd]))
        ++levelEnd;
    for (qsizetype i = levelEnd; i < header.size(); ++i) {
        if (!ExtraLabel(header[i]))
            return {};
    }
    extraCount = header.size() - levelEnd;
    std::vector<int> planes;
    bool seen[PlaneCount + 1] = {};
    int ehCount = 0;
    for (qsizetype i = 1; i < levelEnd; ++i) {
        bool eh = false;
        const int plane = PlaneOfLabel(header[i], eh);
        if (plane == 0 || seen[plane])
            return {};
        seen[plane] = true;
        ehCount += eh;
        planes.push_back(plane);
    }
    if (ehCount != 0 && ehCount != static_cast<int>(planes.size()))
        return {};
    ehPlanes = ehCount != 0;
    return planes;
}

// Whole angle 0..359 written as plain digits.
int ParseAngle(const QString& field) {
    if (field.isEmpty() || field.size() > 3)
        return -1;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    const int angle = field.toInt();
    return angle < AngleCount ? angle : -1;
}

// The fields of a line that is not blank, with its number counted from 1.
struct CsvRow {
    qint64 line;
    QStringList fields;
};

// Gives each plane read the extra data of its extra columns ("E_sd" belongs to
// the column "E"); columns of no plane, or of a kind this reader does not
// know, are ignored.
void ReadExtraColumns(TAntenna& antenna, const QStringList& header, const std::vector<int>& planes,
                      const std::vector<QStringList>& extraCells) {
    const qsizetype firstExtra = static_cast<qsizetype>(planes.size()) + 1;
    for (size_t c = 0; c < planes.size(); ++c) {
        TPlan& plan = antenna.Plans[planes[c]];
        if (plan.Empty)
            continue;
        const QString prefix = header[static_cast<qsizetype>(c) + 1].toLower() + u'_';
        QHash<QString, QStringList> columns;
        for (size_t e = 0; e < extraCells.size(); ++e) {
            const QString label = header[firstExtra + static_cast<qsizetype>(e)].toLower();
            if (label.startsWith(prefix))
                columns.insert(label.mid(prefix.size()), extraCells[e]);
        }
        ReadSpreadCsvColumns(plan, columns);
    }
}

int ReadCsvLines(const QStringList& lines, TAntenna& antenna, TReadFailure& why) {
    std::vector<CsvRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        std::optional<QStringList> fields = SplitFields(lines[i]);
        if (!fields)
            return FailRead(why, FileFormatError, ReasonQuoteNotClosed, LineNumber(i));
        rows.push_back({LineNumber(i), std::move(*fields)});
    }
    if (rows.empty())
        return FailRead(why, FileFormatError, ReasonNoLevelHeader);
    bool ehPlanes = false;
    qsizetype extraCount = 0;
    const std::vector<int> planes = HeaderPlanes(rows[0].fields, ehPlanes, extraCount);
    if (planes.empty())
        return FailRead(why, FileFormatError, ReasonBadLevelHeader, rows[0].line);
    if (rows.size() != static_cast<size_t>(AngleCount) + 1)
        return FailRead(why, FileFormatError, ReasonRowCount, qint64(rows.size()) - 1);

    // Per column: 1 numbers, -1 empty cells, 0 not seen yet.
    std::vector<int> columnKind(planes.size(), 0);
    bool angleSeen[AngleCount] = {};
    const qsizetype fieldCount = static_cast<qsizetype>(planes.size()) + 1 + extraCount;
    // The extra columns' cells by angle, read after the levels.
    std::vector<QStringList> extraCells(static_cast<size_t>(extraCount),
                                        QStringList(AngleCount, QString()));
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& [line, row] = rows[r];
        if (row.size() != fieldCount)
            return FailRead(why, FileFormatError, ReasonFieldCount, line, row.size(), fieldCount);
        const int angle = ParseAngle(row[0]);
        if (angle < 0)
            return FailRead(why, FileFormatError, ReasonBadAngle, line, row[0]);
        if (angleSeen[angle])
            return FailRead(why, FileFormatError, ReasonRepeatedAngle, line, angle);
        angleSeen[angle] = true;
        for (qsizetype e = 0; e < extraCount; ++e)
            extraCells[static_cast<size_t>(e)][angle] = row[fieldCount - extraCount + e];
        for (size_t c = 0; c < planes.size(); ++c) {
            const QString& cell = row[static_cast<qsizetype>(c) + 1];
            const int kind = cell.isEmpty() ? -1 : 1;
            if (columnKind[c] != 0 && columnKind[c] != kind)
                return FailRead(why, FileFormatError, ReasonMixedColumn, line,
                                rows[0].fields[static_cast<qsizetype>(c) + 1]);
            columnKind[c] = kind;
            if (kind < 0)
                continue;
            const std::optional<float> level = ParseLevel(cell);
            if (!level)
                return FailRead(why, FileFormatError, ReasonNotANumber, line, cell);
            antenna.Plans[planes[c]].Data[angle] = *level;
        }
    }

    antenna.EHPlanes = ehPlanes;
    bool holdsPattern[PlaneCount + 1] = {};
    for (size_t c = 0; c < planes.size(); ++c)
        holdsPattern[planes[c]] = columnKind[c] > 0;
    TakeReadPatterns(antenna, holdsPattern);
    ReadExtraColumns(antenna, rows[0].fields, planes, extraCells);
    return FileOk;
}

} // namespace

QStringList AntennaCsvLines(const TAntenna& antenna) {
    const QStringList labels = PlaneColumnLabels(antenna);
    // The extra columns of the planes that have extra data, after the levels.
    std::vector<TCsvColumn> extras;
    for (int column = 1; column <= labels.size(); ++column) {
        const TPlan& plan = antenna.Plans[column];
        if (!plan.Empty) {
            for (TCsvColumn& extra : SpreadCsvColumns(plan, labels[column - 1]))
                extras.push_back(std::move(extra));
        }
    }
    QStringList header = labels;
    for (const TCsvColumn& extra : extras)
        header << extra.Label;
    QStringList lines;
    lines << QStringLiteral("Angle,") + header.join(u',');
    for (int angle = 0; angle < AngleCount; ++angle) {
        QString row = QString::number(angle);
        for (int column = 1; column <= labels.size(); ++column) {
            const TPlan& plan = antenna.Plans[column];
            row += u',';
            if (!plan.Empty)
                row += LevelCell(plan.Data[angle]);
        }
        for (const TCsvColumn& extra : extras)
            row += u',' + extra.Cells[angle];
        lines << row;
    }
    return lines;
}

int ExportAntennaCsv(const TAntenna* antenna, const QString& fileName) {
    if (!antenna)
        return FileWriteFailed;
    return WriteBytesAtomically(fileName, JoinTextLines(AntennaCsvLines(*antenna)).toUtf8())
               ? FileOk
               : FileWriteFailed;
}

int ImportCsvStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why) {
    if (!stream.isReadable())
        return FileOtherFailure;
    TReadFailure unused;
    return ReadCsvLines(SplitTextLines(DecodeExchangeText(stream.readAll())), antenna,
                        why ? *why : unused);
}
