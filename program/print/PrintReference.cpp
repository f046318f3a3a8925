/*
 * Builds and draws the comparison of each antenna's planes with their reference patterns.
 * ReferenceTable gathers seven rows of text for each antenna with at least one shown plane that
 * has a comparison. Each row holds one value per plane, so Rows is stored by row rather than by
 * plane. PrintReferenceTable draws each block under its own heading of name and plane labels, and
 * wraps values over several lines within their column. Reference names too long for two lines
 * become numbered notes set under the block. Page breaks inside a block repeat its heading marked
 * as continued.
 */
#include "PrintReference.h"

#include "PageFlow.h"
#include "PageLayout.h"
#include "analysis/ReferenceFigures.h"
#include "graph/GraphText.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

// The texts of the rows, as the Pattern Metrics window names them.
constexpr int RowTexts[] = {563, 564, 565, 566, 567, 568, 569};
// Must match the size of RowTexts and the number of values that Values returns.
constexpr int RowCount = 7;

QString Pair(double rms, double largest) {
    return FormatOneDecimal(rms) + QStringLiteral(" / ") + FormatOneDecimal(largest);
}

QStringList Values(const std::optional<ReferenceComparison>& c) {
    // A plane with no comparison fills its column with dashes in every row.
    if (!c)
        return QStringList(RowCount, QStringLiteral("-"));
    // The order is the row order of RowTexts: reference name, three theory figures, main lobe and
    // circle deviations as rms / largest, and the cos exponent.
    return {ReferenceDisplayName(c->reference),
            PatternFigureText(c->theory.halfPowerWidth),
            PatternFigureText(c->theory.firstNullWidth),
            PatternFigureText(c->theory.highestSideLobe),
            c->hasMainLobe ? Pair(c->mainLobeRmsDb, c->mainLobeLargestDb) : QStringLiteral("-"),
            Pair(c->circleRmsDb, c->circleLargestDb),
            c->cosExponent ? FormatOneDecimal(*c->cosExponent) : QStringLiteral("-")};
}

// The text in lines no wider than width, as the painter writes it: broken
// between words, and inside a word only where it is wider than the column.
QStringList WrappedLines(const QPainter& canvas, const QString& text, int width) {
    // Laid out on the painter's device, so the breaks agree with the widths it paints.
    QTextLayout layout(text, canvas.font(), canvas.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line is cut from the text by its start and length, then trimmed of the spaces at
        // the break.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Each name its column would set over more than two lines gives way to a
// note's mark, "(1)"; the notes, the mark and the name, are set under the
// block across the page.
QStringList NamesAsNotes(const QPainter& canvas, QStringList& names,
                         const std::function<int(qsizetype)>& columnWidth) {
    QStringList notes;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Marks are numbered from 1 in column order; names that fit in two lines stay as they are.
        if (WrappedLines(canvas, names[i], columnWidth(i)).size() > 2) {
            const QString mark = QStringLiteral("(%1)").arg(notes.size() + 1);
            notes << mark + QLatin1Char(' ') + names[i];
            names[i] = mark;
        }
    }
    return notes;
}

} // namespace

std::vector<TPrintedReferenceBlock>
ReferenceTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedReferenceBlock> blocks;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        // The columns are the slot's used planes, hidden ones included. A hidden plane gets no
        // comparison and so a column of dashes.
        const int planes = UsedPlaneCount(slot);
        std::vector<std::optional<ReferenceComparison>> comparisons;
        bool any = false;
        for (int n = 1; n <= planes; ++n) {
            const TPlan& plan = antenna.Plans[n];
            comparisons.push_back(plan.Visible ? CompareWithReference(plan) : std::nullopt);
            any = any || comparisons.back().has_value();
        }
        // An empty antenna, or one with no comparison at all, prints no block.
        if (antenna.Empty || !any)
            continue;
        TPrintedReferenceBlock block{QFileInfo(antenna.FileName).fileName(), {}, {}};
        block.Rows.resize(RowCount);
        for (int n = 1; n <= planes; ++n) {
            // Exactly two planes read E and H; any other count numbers them from 1.
            block.Planes << (planes == 2 ? QString(n == 1 ? QLatin1Char('E') : QLatin1Char('H'))
                                         : QString::number(n));
            const QStringList values = Values(comparisons[static_cast<std::size_t>(n - 1)]);
            for (int row = 0; row < RowCount; ++row)
                block.Rows[static_cast<std::size_t>(row)] << values[row];
        }
        blocks.push_back(block);
    }
    return blocks;
}

void PrintReferenceTable(QPainter& canvas, const TPageLayout& l, int left, int right,
                         TPageFlow& flow, const std::vector<TPrintedReferenceBlock>& blocks) {
    const int line = l.At(17);
    const int first = l.At(397);
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.setPen(Qt::black);
    for (const TPrintedReferenceBlock& block : blocks) {
        // At least one column, so a block without planes does not divide by zero.
        const double column = (right - first) / double(std::max<qsizetype>(1, block.Planes.size()));
        const auto columnLeft = [&](qsizetype i) { return first + static_cast<int>(i * column); };
        const auto columnWidth = [&](qsizetype i) { return columnLeft(i + 1) - columnLeft(i); };
        const auto centred = [&](qsizetype i, const QString& text, int top) {
            const int x0 = columnLeft(i);
            const int x1 = columnLeft(i + 1);
            // Elided to the column, so a cell never runs into its neighbour.
            const QString shown = metrics.elidedText(text, Qt::ElideRight, x1 - x0);
            DrawTextAt(canvas, CenteredX(metrics.horizontalAdvance(shown), x0, x1), top, shown);
        };
        // The block's heading: its name over the label column, its planes
        // over theirs.
        const auto heading = [&](const QString& name) {
            DrawTextAt(canvas, left + l.At(20), flow.Y(), name);
            for (qsizetype i = 0; i < block.Planes.size(); ++i)
                centred(i, block.Planes[i], flow.Y());
            flow.Down(line);
            canvas.setPen(QPen(Qt::black, 1));
            canvas.drawLine(left, flow.Y() - l.At(4), right, flow.Y() - l.At(4));
        };
        // A line of its own: on a new page under the block's heading again
        // when it would cross the foot.
        const auto room = [&](int lines) {
            // The row's whole height is asked for at once, so a wrapped row is never split over
            // two pages.
            if (flow.Room(lines * line))
                heading(Continued(block.Name));
        };
        // The heading and one line together.
        flow.Room(2 * line);
        heading(block.Name);
        // Copied because NamesAsNotes writes the marks into the reference names of row 0.
        std::vector<QStringList> rows = block.Rows;
        const QStringList notes = NamesAsNotes(canvas, rows[0], columnWidth);
        for (int row = 0; row < RowCount; ++row) {
            // A value wider than its column goes on over more lines.
            const QStringList& values = rows[static_cast<std::size_t>(row)];
            std::vector<QStringList> cells;
            int lines = 1;
            for (qsizetype i = 0; i < values.size(); ++i) {
                cells.push_back(WrappedLines(canvas, values[i], columnWidth(i)));
                lines = std::max(lines, static_cast<int>(cells.back().size()));
            }
            room(lines);
            const QString label =
                metrics.elidedText(Text(RowTexts[row]), Qt::ElideRight, first - left - l.At(24));
            DrawTextAt(canvas, left + l.At(20), flow.Y(), label);
            for (qsizetype i = 0; i < values.size(); ++i) {
                const QStringList& cell = cells[static_cast<std::size_t>(i)];
                for (qsizetype k = 0; k < cell.size(); ++k)
                    centred(i, cell[k], flow.Y() + static_cast<int>(k) * line);
            }
            // Moves past the tallest cell of the row.
            flow.Down(lines * line);
        }
        for (const QString& note : notes) {
            // Notes use the whole width right of the indent, not a column.
            const QStringList lines = WrappedLines(canvas, note, right - left - l.At(20));
            room(static_cast<int>(lines.size()));
            for (const QString& text : lines) {
                DrawTextAt(canvas, left + l.At(20), flow.Y(), text);
                flow.Down(line);
            }
        }
        // A blank line parts this block from the next.
        flow.Down(line);
    }
}
