/*
 * Builds the readable info report in order: the file's texts and one line per pattern, then, only
 * when there are patterns, a table with one column per pattern. After the table come the
 * directivity estimates of an E/H folder, the repeatability lines and a closing list of figures
 * that do not apply. Each table row is a Row, which either calls a cell function on the pattern or
 * picks a PatternFigure member out of its PlaneMetrics. Notes are gathered while the rows and
 * estimates are written and appended last.
 */
#include "InfoText.h"

#include "InfoSpread.h"

#include <QStringList>

#include <cmath>

namespace {

// Labels are padded to 32 characters and cells right-aligned in 8. leftJustified does not cut a
// longer text, so an overlong label or cell pushes the rest of its line right.
constexpr int LabelWidth = 32;
constexpr int ColumnWidth = 8;

// One decimal; a level that is far out of any scale (a damaged file's) in
// exponent form, so that it keeps to its column.
QString OneDecimal(double value) {
    // NaN or an infinity shows as "-", like a figure the pattern does not have.
    if (!std::isfinite(value))
        return QStringLiteral("-");
    // A value such as 1234567.0 would need nine characters, more than the column holds; from 1e6
    // up, exponent form keeps it short.
    return QString::number(value, std::fabs(value) < 1e6 ? 'f' : 'e', 1);
}

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// A text of the file beside its label, its further lines under the first.
QString TextLines(const QString& label, const QString& text) {
    // The label is padded to 14 and later lines get 14 blanks, so "a\nb\n" under "Comments" prints
    // "a" beside the label and "b" beneath it. An empty text still gives its label line, since
    // split yields one empty item.
    QString shown = WithLineFeeds(text);
    // A text ending in a line break ends there.
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    const QStringList lines = shown.split(u'\n');
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out += WithoutTrailingBlanks(QStringLiteral("  ") +
                                     (i == 0 ? label : QString()).leftJustified(14) + lines[i]) +
               u'\n';
    return out;
}

// A row of the table: a stored measurement's cell, or a figure.
struct Row {
    QString label;
    QString (*cell)(const TPlaneReport&) = nullptr;
    PatternFigure PlaneMetrics::*figure = nullptr;
};

QString Cell(const QString& text) {
    return text.rightJustified(ColumnWidth);
}

// A line "label  reason" under the table for a figure that does not apply.
void AddNote(QStringList& notes, const QString& label, const PatternFigure& figure) {
    if (figure.kind == PatternFigure::Kind::None)
        notes << QStringLiteral("    ") + label.leftJustified(LabelWidth + 2) +
                     FigureReasonText(figure.reason) + u'\n';
}

} // namespace

// Bounds and values share OneDecimal's rule, so they fit the column the same way.
QString FigureText(const PatternFigure& figure) {
    return PatternFigureText(figure, OneDecimal);
}

QString InfoText(const TAntennaReport& report) {
    const TAntenna& antenna = *report.Antenna;
    QString out = report.FileName + u'\n';
    out += TextLines(QStringLiteral("Antenna type"), antenna.AntennaType);
    out += TextLines(QStringLiteral("Description"), antenna.Description);
    out += TextLines(QStringLiteral("Author"), antenna.Author);
    out += TextLines(QStringLiteral("Comments"), antenna.Comments);
    const int count = static_cast<int>(report.Planes.size());
    // The count picks the plural: 1 gives "1 pattern", 0 or 2 give "0 patterns" or "2 patterns".
    out += TextLines(QStringLiteral("Folder"),
                     QStringLiteral("%1, %2 pattern%3")
                         .arg(report.EHFolder ? QStringLiteral("E and H planes")
                                              : QStringLiteral("phased array"))
                         .arg(count)
                         .arg(count == 1 ? QString() : QStringLiteral("s")));
    for (const TPlaneReport& plane : report.Planes)
        out += TextLines(
            QStringLiteral("Pattern ") + plane.Name,
            QStringLiteral("recorded %1, attenuation %2 dB")
                .arg(plane.Plan->DateTime.isEmpty() ? QStringLiteral("-") : plane.Plan->DateTime,
                     OneDecimal(plane.Plan->Attenuation)));
    // Without patterns there is no table, and so no directivity, repeatability or notes either.
    if (report.Planes.empty())
        return out;

    // Built once, on the first call, and shared by every later report.
    static const Row rows[] = {
        {QStringLiteral("MSL (dB)"), [](const TPlaneReport& p) { return OneDecimal(p.Plan->MSL); }},
        {QStringLiteral("MSP (deg)"),
         [](const TPlaneReport& p) { return QString::number(p.Plan->MSP); }},
        {QStringLiteral("Beamwidth, stored (deg)"),
         [](const TPlaneReport& p) {
             const std::optional<int> width = StoredBeamwidth(*p.Plan);
             return width ? QString::number(*width) : QStringLiteral("-");
         }},
        {QStringLiteral("Half-power beamwidth (deg)"), nullptr, &PlaneMetrics::halfPowerWidth},
        {QStringLiteral("-10 dB beamwidth (deg)"), nullptr, &PlaneMetrics::tenDbWidth},
        {QStringLiteral("First-null beamwidth (deg)"), nullptr, &PlaneMetrics::firstNullWidth},
        {QStringLiteral("First side lobe (dB)"), nullptr, &PlaneMetrics::firstSideLobe},
        {QStringLiteral("Highest side lobe (dB)"), nullptr, &PlaneMetrics::highestSideLobe},
        {QStringLiteral("Front-to-back (dB)"), nullptr, &PlaneMetrics::frontToBack},
        {QStringLiteral("Front-to-rear (dB)"), nullptr, &PlaneMetrics::frontToRear},
    };
    out += u'\n';
    // The blanks match the two-space indent plus the label column, so each pattern name stands
    // over its own cells.
    QString header = QStringLiteral("  ") + QString(LabelWidth, u' ');
    for (const TPlaneReport& plane : report.Planes)
        header += Cell(plane.Name);
    out += header + u'\n';
    for (const Row& row : rows) {
        QString line = QStringLiteral("  ") + row.label.leftJustified(LabelWidth);
        for (const TPlaneReport& plane : report.Planes)
            line += Cell(row.figure ? FigureText(plane.Metrics.*row.figure) : row.cell(plane));
        out += line + u'\n';
    }
    QStringList notes;
    // Notes run row by row, then pattern by pattern, so "Half-power beamwidth (deg), E" comes
    // before its H note; stored-measurement rows carry no figure and give none.
    for (const Row& row : rows) {
        for (const TPlaneReport& plane : report.Planes) {
            if (row.figure)
                AddNote(notes, row.label + QStringLiteral(", ") + plane.Name,
                        plane.Metrics.*row.figure);
        }
    }
    // The estimates belong to the folder, not to a plane, so each fills only the first column.
    if (report.EHFolder) {
        const FolderDirectivity& d = report.Directivity;
        const std::pair<QString, PatternFigure> estimates[] = {
            {QStringLiteral("Directivity, Kraus (dBi)"), d.kraus},
            {QStringLiteral("Directivity, Tai-Pereira (dBi)"), d.taiPereira},
            {QStringLiteral("Directivity, McDonald (dBi)"), d.mcDonald},
            {QStringLiteral("Directivity, Pozar (dBi)"), d.pozar},
            {QStringLiteral("Directivity, integral (dBi)"), d.integral},
        };
        for (const auto& [label, figure] : estimates) {
            out += QStringLiteral("  ") + label.leftJustified(LabelWidth) +
                   Cell(FigureText(figure)) + u'\n';
            AddNote(notes, label, figure);
        }
    }
    // Repeatability lines come before the notes, so the notes always end the report.
    out += RepeatabilityText(report);
    if (!notes.isEmpty())
        out += QStringLiteral("\n  Figures that do not apply:\n") + notes.join(QString());
    return out;
}
