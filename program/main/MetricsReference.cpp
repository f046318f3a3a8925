/*
 * Fills the reference rows of the metrics grid, one column per used plane, from
 * CompareWithReference on each plane. Plain texts go through TextCell, while the three figure rows
 * of the reference use the caller's cell function, so they look like the window's other figure
 * rows. The rows are shown only when at least one plane of the folder compares with a reference.
 */
#include "MetricsReference.h"

#include "analysis/ReferenceFigures.h"
#include "antenna/Antenna.h"
#include "antenna/Measurements.h"

#include <QTableWidget>

namespace {

QTableWidgetItem* TextCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Read-only: the cell can be selected and copied but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Joins the two differences as "RMS / largest" with one decimal each, e.g. 1.2 and 4.6 give "1.2 /
// 4.6"; a dash when the figure does not apply.
QString Pair(bool applies, double rms, double largest) {
    if (!applies)
        return QStringLiteral("-");
    return FormatOneDecimal(rms) + QStringLiteral(" / ") + FormatOneDecimal(largest);
}

} // namespace

// Plane n goes into column n-1, since Plans counts from 1 and grid columns from 0.
void ShowReferenceRows(QTableWidget& grid, const TAntenna* antenna, int planes, int firstRow,
                       QTableWidgetItem* (*cell)(const PatternFigure&)) {
    bool any = false;
    for (int n = 1; n <= planes; ++n) {
        const std::optional<ReferenceComparison> c = CompareWithReference(antenna->Plans[n]);
        // Remembers whether any plane had a reference, which decides the rows' visibility after
        // the loop.
        any = any || c.has_value();
        const int column = n - 1;
        if (!c) {
            for (int row = 0; row < ReferenceRowCount; ++row)
                grid.setItem(firstRow + row, column, TextCell(QStringLiteral("-")));
            continue;
        }
        QTableWidgetItem* name = TextCell(ReferenceDisplayName(c->reference));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setToolTip(name->text());
        grid.setItem(firstRow, column, name);
        grid.setItem(firstRow + 1, column, cell(c->theory.halfPowerWidth));
        grid.setItem(firstRow + 2, column, cell(c->theory.firstNullWidth));
        grid.setItem(firstRow + 3, column, cell(c->theory.highestSideLobe));
        // The main-lobe difference is a dash when the comparison found no main lobe; the
        // whole-circle difference always has values.
        grid.setItem(firstRow + 4, column,
                     TextCell(Pair(c->hasMainLobe, c->mainLobeRmsDb, c->mainLobeLargestDb)));
        grid.setItem(firstRow + 5, column,
                     TextCell(Pair(true, c->circleRmsDb, c->circleLargestDb)));
        grid.setItem(
            firstRow + 6, column,
            TextCell(c->cosExponent ? FormatOneDecimal(*c->cosExponent) : QStringLiteral("-")));
    }
    // Visibility is set on every call, so a folder without references after one with them hides
    // the rows again.
    for (int row = 0; row < ReferenceRowCount; ++row)
        grid.setRowHidden(firstRow + row, !any);
}
