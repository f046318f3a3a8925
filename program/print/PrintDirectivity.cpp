/*
 * Builds and draws the directivity table printed under the measurement table. DirectivityTable
 * turns the slots into rows of formatted text, one per E/H antenna that shows a plane and has at
 * least one estimate that applies. PrintDirectivityTable then lays those rows out down a
 * TPageFlow. The flow breaks to a new page when a row would not fit, and the heading is then drawn
 * again.
 */
#include "PrintDirectivity.h"

#include "PageFlow.h"
#include "PageLayout.h"
#include "analysis/PatternFigure.h"
#include "graph/GraphText.h"
#include "graph/IntegralDirectivity.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

std::vector<TPrintedDirectivityRow>
DirectivityTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedDirectivityRow> rows;
    for (const TAntenna* antenna : antennas) {
        const TPlans& planes = antenna->Plans;
        const bool shown =
            std::any_of(planes.begin(), planes.end(), [](const TPlan& p) { return p.Visible; });
        if (antenna->Empty || !antenna->EHPlanes || !shown)
            continue;
        // The estimates come from planes 1 and 2 alone, the E and H planes, whichever plane made
        // the antenna count as shown.
        const FolderDirectivity d = DirectivityEstimates(planes[1], planes[2]);
        const PatternFigure estimates[PrintedEstimateCount] = {d.kraus, d.taiPereira, d.mcDonald,
                                                               d.pozar, d.integral};
        // An antenna whose five estimates all have kind None would give a row of dashes only, so
        // it gets no row.
        if (std::all_of(std::begin(estimates), std::end(estimates),
                        [](const PatternFigure& f) { return f.kind == PatternFigure::Kind::None; }))
            continue;
        TPrintedDirectivityRow row{QFileInfo(antenna->FileName).fileName(), {}};
        for (int i = 0; i < PrintedEstimateCount; ++i)
            row.Values[i] = PatternFigureText(estimates[i]);
        rows.push_back(row);
    }
    return rows;
}

void PrintDirectivityTable(QPainter& canvas, const TPageLayout& l, int left, int right,
                           TPageFlow& flow, const std::vector<TPrintedDirectivityRow>& rows) {
    if (rows.empty())
        return;
    // The names of the estimates are the authors', the same in every language.
    const QString headings[PrintedEstimateCount] = {
        QStringLiteral("Kraus"), QStringLiteral("Tai-Pereira"), QStringLiteral("McDonald"),
        QStringLiteral("Pozar"), Text(514)};
    const int line = l.At(17);
    const int first = l.At(297);
    // The column width stays fractional and each edge is truncated from i times it, so the five
    // columns abut without adding up rounding. For example, 503 units give 100.6, and column 2
    // runs from first+201 to first+301.
    const double column = (right - first) / double(PrintedEstimateCount);
    const QFontMetrics metrics = canvas.fontMetrics();
    const auto centred = [&](int i, const QString& text, int top) {
        const int x0 = first + static_cast<int>(i * column);
        const int x1 = first + static_cast<int>((i + 1) * column);
        DrawTextAt(canvas, CenteredX(metrics.horizontalAdvance(text), x0, x1), top, text);
    };
    const auto heading = [&] {
        canvas.setPen(Qt::black);
        DrawTextAt(canvas, left + l.At(20), flow.Y(), Text(513));
        for (int i = 0; i < PrintedEstimateCount; ++i)
            centred(i, headings[i], flow.Y());
        flow.Down(line);
        canvas.setPen(QPen(Qt::black, 1));
        // The rule sits l.At(4) above the new flow position, between the heading and the first
        // row.
        canvas.drawLine(left, flow.Y() - l.At(4), right, flow.Y() - l.At(4));
    };
    // Asking for two lines keeps the heading from standing alone at a page's foot. A break here is
    // covered by the heading call that follows.
    flow.Room(2 * line);
    heading();
    for (const TPrintedDirectivityRow& row : rows) {
        // Room is true when it started a new page, which must repeat the heading before the row.
        if (flow.Room(line))
            heading();
        DrawTextAt(canvas, left + l.At(20), flow.Y(), row.Name);
        for (int i = 0; i < PrintedEstimateCount; ++i)
            centred(i, row.Values[i], flow.Y());
        flow.Down(line);
    }
}
