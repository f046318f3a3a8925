/*
 * Builds and draws the optional table of pattern figures. FiguresTable makes one block per antenna
 * that PrintsInTable accepts; the block's rows are the formatted figures of each non-empty shown
 * plane. PrintFiguresTable draws a two-line heading and then the blocks down a TPageFlow. Room is
 * asked for before each block's start and before each plane row. A break inside a block draws the
 * heading again and the block's name marked as continued.
 */
#include "PrintFigures.h"

#include "PageFlow.h"
#include "PageLayout.h"
#include "PrintTable.h"
#include "analysis/PatternMetrics.h"
#include "graph/GraphText.h"
#include "platform/Textes.h"

#include <QFontMetrics>
#include <QPainter>

std::vector<TPrintedFigureBlock> FiguresTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedFigureBlock> blocks;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        if (!PrintsInTable(antenna))
            continue;
        // A block is kept even with no rows, when every plane is empty or hidden; it then prints
        // only its name line.
        TPrintedFigureBlock block{
            PrintedAntennaName(antenna, slot), antenna.AntennaType, antenna.Author, {}};
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& plan = antenna.Plans[plane];
            if (plan.Empty || !plan.Visible)
                continue;
            const PlaneMetrics m = MeasurePlane(plan);
            block.Rows.push_back(
                {PrintedPlaneLabel(antenna, plane),
                 plan.DateTime,
                 {PatternFigureText(m.tenDbWidth), PatternFigureText(m.firstNullWidth),
                  PatternFigureText(m.highestSideLobe), PatternFigureText(m.frontToBack)}});
        }
        blocks.push_back(block);
    }
    return blocks;
}

void PrintFiguresTable(QPainter& canvas, const TPageLayout& l, int left, int right, TPageFlow& flow,
                       const std::vector<TPrintedFigureBlock>& blocks) {
    if (blocks.empty())
        return;
    // Text numbers of the four headings, in the order of the Values columns.
    const int headings[PrintedFigureCount] = {89, 90, 92, 93};
    const int line = l.At(17);
    const int dateLeft = left + l.At(60);
    // The figure columns start further right than the directivity table's, leaving room for the
    // date column at dateLeft.
    const int first = l.At(332);
    const double column = (right - first) / double(PrintedFigureCount);
    const QFontMetrics metrics = canvas.fontMetrics();
    const auto columnOf = [&](int i) {
        return std::pair{first + static_cast<int>(i * column),
                         first + static_cast<int>((i + 1) * column)};
    };
    // Two lines of wrapped names plus the gap down to the rule.
    const int headingHeight = 2 * line + l.At(4);
    const auto heading = [&] {
        const int y = flow.Y();
        canvas.setPen(Qt::black);
        // The long names of the figures take two lines over their columns.
        DrawTextAt(canvas, left + l.At(20), y + line, Text(651));
        DrawTextAt(canvas, dateLeft, y + line, Text(650));
        for (int i = 0; i < PrintedFigureCount; ++i) {
            const auto [x0, x1] = columnOf(i);
            canvas.drawText(QRect(x0, y, x1 - x0, 2 * line), Qt::AlignCenter | Qt::TextWordWrap,
                            Text(headings[i]));
        }
        flow.Down(headingHeight);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.drawLine(left, flow.Y() - l.At(4), right, flow.Y() - l.At(4));
    };
    const auto nameLine = [&](const QString& text) {
        DrawTextAt(canvas, left + l.At(20), flow.Y(), text);
        flow.Down(line);
    };
    // A block starts with its name line and its first plane together.
    const auto blockStart = [&](const TPrintedFigureBlock& block) {
        // The name line alone when the block has no rows, else the name line and one plane row.
        return block.Rows.empty() ? line : 2 * line;
    };
    // Room for the heading together with the first block's start, so the heading never ends a page
    // alone.
    flow.Room(headingHeight + blockStart(blocks.front()));
    heading();
    for (const TPrintedFigureBlock& block : blocks) {
        QStringList about{block.Name};
        // Type and author are added only when not blank, trimmed, each after its label and a
        // colon.
        if (!block.AntennaType.trimmed().isEmpty())
            about << Text(649) + QStringLiteral(": ") + block.AntennaType.trimmed();
        if (!block.Author.trimmed().isEmpty())
            about << Text(648) + QStringLiteral(": ") + block.Author.trimmed();
        if (flow.Room(blockStart(block)))
            heading();
        // The parts of the name line are parted by four spaces.
        nameLine(about.join(QStringLiteral("    ")));
        for (const TPrintedFigureRow& row : block.Rows) {
            if (flow.Room(line)) {
                heading();
                // Only the name is repeated on the new page, without type or author.
                nameLine(Continued(block.Name));
            }
            const int y = flow.Y();
            DrawTextAt(canvas, left + l.At(40), y, row.Label);
            DrawTextAt(canvas, dateLeft, y, row.Recorded);
            for (int i = 0; i < PrintedFigureCount; ++i) {
                const auto [x0, x1] = columnOf(i);
                DrawTextAt(canvas, CenteredX(metrics.horizontalAdvance(row.Values[i]), x0, x1), y,
                           row.Values[i]);
            }
            flow.Down(line);
        }
    }
}
