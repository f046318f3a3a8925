#include "PrintReference.h"

#include "PageFlow.h"
#include "PageLayout.h"
#include "analysis/ReferenceFigures.h"
#include "graph/GraphText.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The texts of the rows, as the Pattern Metrics window names them.
constexpr int RowTexts[] = {563, 564, 565, 566, 567, 568, 569};
constexpr int RowCount = 7;

QString Pair(double rms, double largest) {
    return FormatOneDecimal(rms) + QStringLiteral(" / ") + FormatOneDecimal(largest);
}

QStringList Values(const std::optional<ReferenceComparison>& c) {
    if (!c)
        return QStringList(RowCount, QStringLiteral("-"));
    return {ReferenceSourceText(c->reference),
            PatternFigureText(c->theory.halfPowerWidth),
            PatternFigureText(c->theory.firstNullWidth),
            PatternFigureText(c->theory.highestSideLobe),
            c->hasMainLobe ? Pair(c->mainLobeRmsDb, c->mainLobeLargestDb) : QStringLiteral("-"),
            Pair(c->circleRmsDb, c->circleLargestDb),
            c->cosExponent ? FormatOneDecimal(*c->cosExponent) : QStringLiteral("-")};
}

} // namespace

std::vector<TPrintedReferenceBlock>
ReferenceTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedReferenceBlock> blocks;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        const int planes = UsedPlaneCount(slot);
        std::vector<std::optional<ReferenceComparison>> comparisons;
        bool any = false;
        for (int n = 1; n <= planes; ++n) {
            const TPlan& plan = antenna.Plans[n];
            comparisons.push_back(plan.Visible ? CompareWithReference(plan) : std::nullopt);
            any = any || comparisons.back().has_value();
        }
        if (antenna.Empty || !any)
            continue;
        TPrintedReferenceBlock block{QFileInfo(antenna.FileName).fileName(), {}, {}};
        block.Rows.resize(RowCount);
        for (int n = 1; n <= planes; ++n) {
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
        const double column = (right - first) / double(std::max<qsizetype>(1, block.Planes.size()));
        const auto centred = [&](qsizetype i, const QString& text, int top) {
            const int x0 = first + static_cast<int>(i * column);
            const int x1 = first + static_cast<int>((i + 1) * column);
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
        flow.Room(2 * line);
        heading(block.Name);
        for (int row = 0; row < RowCount; ++row) {
            if (flow.Room(line))
                heading(Continued(block.Name));
            const QString label =
                metrics.elidedText(Text(RowTexts[row]), Qt::ElideRight, first - left - l.At(24));
            DrawTextAt(canvas, left + l.At(20), flow.Y(), label);
            const QStringList& values = block.Rows[static_cast<std::size_t>(row)];
            for (qsizetype i = 0; i < values.size(); ++i)
                centred(i, values[i], flow.Y());
            flow.Down(line);
        }
        flow.Down(line);
    }
}
