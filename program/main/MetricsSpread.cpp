/*
 * Turns MeasureSpread's figures for one plane into the four cells of the repeatability rows, or an
 * empty list when the plane has no spread.
 */
#include "MetricsSpread.h"

#include "analysis/SpreadFigures.h"
#include "antenna/Measurements.h"

#include <QLocale>

QStringList SpreadCells(const TPlan& plan) {
    const std::optional<SpreadFigures> f = MeasureSpread(plan);
    if (!f)
        return {};
    // The deviations in dB show two decimals in the user's locale; the width cell is a dash when
    // widthCount is zero.
    const QLocale locale;
    const auto hundredths = [&locale](double value) { return locale.toString(value, 'f', 2); };
    return {QString::number(f->revolutions), hundredths(f->largestSdDb), hundredths(f->rmsSdDb),
            f->widthCount == 0 ? QStringLiteral("-")
                               : FormatOneDecimal(f->widthSdDeg) + QStringLiteral(" (") +
                                     FormatOneDecimal(f->widthMinDeg) + QLatin1Char('-') +
                                     FormatOneDecimal(f->widthMaxDeg) + QLatin1Char(')')};
}
