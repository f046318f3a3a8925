/*
 * Turns the figures MeasureSpread gives for a pattern averaged over several revolutions into a
 * JSON object or into text lines. A pattern for which MeasureSpread gives nothing is left out of
 * both forms: the JSON function returns nullopt, and the text skips that pattern.
 */
#include "InfoSpread.h"

#include "analysis/SpreadFigures.h"

#include <cmath>

namespace {

// Rounds to thousandths for JSON, half away from zero as std::round does: 1.23456 becomes 1234.56,
// then 1235, then 1.235.
double SpreadThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

QString Decimals(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

} // namespace

std::optional<QJsonObject> RepeatabilityJson(const TPlan& plan) {
    const std::optional<SpreadFigures> f = MeasureSpread(plan);
    if (!f)
        return std::nullopt;
    return QJsonObject{
        {QStringLiteral("revolutions"), f->revolutions},
        {QStringLiteral("largest_sd_db"), SpreadThousandths(f->largestSdDb)},
        {QStringLiteral("rms_sd_db"), SpreadThousandths(f->rmsSdDb)},
        {QStringLiteral("half_power_widths"), f->widthCount},
        {QStringLiteral("half_power_width_sd_deg"), SpreadThousandths(f->widthSdDeg)},
        {QStringLiteral("half_power_width_min_deg"), SpreadThousandths(f->widthMinDeg)},
        {QStringLiteral("half_power_width_max_deg"), SpreadThousandths(f->widthMaxDeg)},
    };
}

QString RepeatabilityText(const TAntennaReport& report) {
    QString out;
    for (const TPlaneReport& plane : report.Planes) {
        const std::optional<SpreadFigures> f = MeasureSpread(*plane.Plan);
        if (!f)
            continue;
        // Decibel figures get two decimals and widths one, while the revolution count prints as a
        // whole number.
        out += QStringLiteral("  Pattern %1: %2 revolutions; sd over the main lobe largest %3 dB, "
                              "RMS %4 dB; half-power width sd %5 deg (%6 to %7)\n")
                   .arg(plane.Name)
                   .arg(f->revolutions)
                   .arg(Decimals(f->largestSdDb, 2), Decimals(f->rmsSdDb, 2),
                        Decimals(f->widthSdDeg, 1), Decimals(f->widthMinDeg, 1),
                        Decimals(f->widthMaxDeg, 1));
    }
    // The heading goes in only when at least one pattern gave a line, so a report with no averaged
    // pattern adds nothing at all.
    return out.isEmpty() ? out : QStringLiteral("\n  Repeatability:\n") + out;
}
