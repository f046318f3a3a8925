/*
 * Carries a plane's spread through CSV as five extra columns of 360 cells each. SpreadCsvColumns
 * decodes the stored spread and writes the sd, min and max levels, the revolution count and the
 * half-power widths under the plane's label plus a suffix. ReadSpreadCsvColumns takes the same
 * columns keyed by suffix and rebuilds the spread. It stores the spread only when the three level
 * columns and the count all check out. The suffixes here must match the ones the column reader
 * splits off, or a spread written out will not come back.
 */
#include "SpreadCsv.h"

#include "ExchangeText.h"
#include "PlaneSpread.h"

#include <cmath>
#include <optional>

namespace {

const QString SdSuffix = QStringLiteral("sd");
const QString MinSuffix = QStringLiteral("min");
const QString MaxSuffix = QStringLiteral("max");
const QString RevolutionsSuffix = QStringLiteral("revolutions");
const QString WidthsSuffix = QStringLiteral("hpw");

// Writes one cell per angle in array order, so row k holds degree k.
TCsvColumn LevelColumn(const QString& label, const std::array<float, AngleCount>& values) {
    TCsvColumn column{label, {}};
    for (const float value : values)
        column.Cells << ShortestFloatText(value);
    return column;
}

// The 360 finite numbers of a column, or false.
bool ReadLevels(const QStringList& cells, std::array<float, AngleCount>& into) {
    // A column of the wrong length, including an absent one, which reads as an empty list, refuses
    // the spread.
    if (cells.size() != AngleCount)
        return false;
    for (int k = 0; k < AngleCount; ++k) {
        const std::optional<float> value = ParsePointNumber(cells[k]);
        // One bad cell among 360 is enough to refuse the spread; the levels are not read partly.
        if (!value || !std::isfinite(*value))
            return false;
        into[static_cast<std::size_t>(k)] = *value;
    }
    return true;
}

} // namespace

std::vector<TCsvColumn> SpreadCsvColumns(const TPlan& plan, const QString& planeLabel) {
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plan);
    if (!spread)
        return {};
    const QString prefix = planeLabel + u'_';
    std::vector<TCsvColumn> columns = {LevelColumn(prefix + SdSuffix, spread->Sd),
                                       LevelColumn(prefix + MinSuffix, spread->Min),
                                       LevelColumn(prefix + MaxSuffix, spread->Max)};
    TCsvColumn revolutions{prefix + RevolutionsSuffix, {}};
    TCsvColumn widths{prefix + WidthsSuffix, {}};
    for (int k = 0; k < AngleCount; ++k) {
        // The count goes in row 0 and the other rows are left blank, so every column keeps 360
        // cells.
        revolutions.Cells << (k == 0 ? QString::number(spread->Revolutions) : QString());
        const std::size_t n = static_cast<std::size_t>(k);
        // With 3 widths, rows 0..2 hold them and rows 3..359 stay blank; widths past the 360th
        // have no row and are not written.
        widths.Cells << (n < spread->HalfPowerWidths.size()
                             ? ShortestFloatText(spread->HalfPowerWidths[n])
                             : QString());
    }
    columns.push_back(revolutions);
    columns.push_back(widths);
    return columns;
}

void ReadSpreadCsvColumns(TPlan& plan, const QHash<QString, QStringList>& columnsBySuffix) {
    // Clearing first means that any early return below leaves the plane with no spread, even if it
    // had one before.
    ClearPlaneSpread(plan);
    TPlaneSpread spread;
    if (!ReadLevels(columnsBySuffix.value(SdSuffix), spread.Sd) ||
        !ReadLevels(columnsBySuffix.value(MinSuffix), spread.Min) ||
        !ReadLevels(columnsBySuffix.value(MaxSuffix), spread.Max))
        return;
    const QStringList revolutions = columnsBySuffix.value(RevolutionsSuffix);
    bool whole = false;
    // An empty column gives 0 with whole still false; a count such as "3.0" fails toInt and is
    // refused as well.
    spread.Revolutions = revolutions.isEmpty() ? 0 : revolutions.first().toInt(&whole);
    if (!whole || spread.Revolutions < 2)
        return;
    for (const QString& cell : columnsBySuffix.value(WidthsSuffix)) {
        // Unlike the level columns, a width cell that does not give a finite number is skipped
        // rather than refusing the spread.
        const std::optional<float> width = ParsePointNumber(cell);
        if (width && std::isfinite(*width))
            spread.HalfPowerWidths.push_back(*width);
    }
    SetPlaneSpread(plan, spread);
}
