/*
 * Builds a plane's reference block from CompareWithReference: the reference's source, its cut and
 * where its peak was aligned, the theory and measured widths and side lobe, the differences and,
 * for a cosⁿ model, the fitted exponent. Every number goes through Rounded to three decimals. A
 * plane that CompareWithReference gives nothing for turns into JSON null, not an empty object.
 */
#include "ReferenceJson.h"

#include "InfoJson.h"
#include "analysis/ReferenceFigures.h"

#include <QJsonObject>

#include <cmath>

namespace {

// 12.34567 becomes 12345.67, then 12346, then 12.346; halves go away from zero.
QJsonValue Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Theory and measured use the same three keys, so both sides can be read the same way.
QJsonObject WidthsJson(const PatternFigure& halfPower, const PatternFigure& firstNull,
                       const PatternFigure& sideLobe) {
    return FiguresJson({
        {"half_power_width_deg", halfPower},
        {"first_null_width_deg", firstNull},
        {"highest_side_lobe_db", sideLobe},
    });
}

} // namespace

QJsonValue ReferenceJson(const TPlan& plan) {
    const std::optional<ReferenceComparison> c = CompareWithReference(plan);
    if (!c)
        return QJsonValue::Null;
    const TPlaneReference& r = c->reference;
    QJsonObject block;
    // Only a model reference writes "model"; every other source is written as "nec" with its deck
    // name.
    if (r.source == TPlaneReference::Source::Model) {
        block.insert(QStringLiteral("source"), QStringLiteral("model"));
        block.insert(QStringLiteral("model"), ReferenceModelText(r.model));
    } else {
        block.insert(QStringLiteral("source"), QStringLiteral("nec"));
        block.insert(QStringLiteral("deck"), r.deckName);
    }
    block.insert(QStringLiteral("cut"),
                 r.cut == ReferenceCut::E ? QStringLiteral("E") : QStringLiteral("H"));
    block.insert(QStringLiteral("aligned_peak_deg"), Rounded(c->alignedPeakDeg));
    block.insert(
        QStringLiteral("theory"),
        WidthsJson(c->theory.halfPowerWidth, c->theory.firstNullWidth, c->theory.highestSideLobe));
    block.insert(QStringLiteral("measured"),
                 WidthsJson(c->measured.halfPowerWidth, c->measured.firstNullWidth,
                            c->measured.highestSideLobe));
    // The main-lobe values are null when there is no main lobe; the circle values are always
    // numbers.
    block.insert(QStringLiteral("difference_db"),
                 QJsonObject{
                     {QStringLiteral("main_lobe_rms"),
                      c->hasMainLobe ? Rounded(c->mainLobeRmsDb) : QJsonValue::Null},
                     {QStringLiteral("main_lobe_largest"),
                      c->hasMainLobe ? Rounded(c->mainLobeLargestDb) : QJsonValue::Null},
                     {QStringLiteral("circle_rms"), Rounded(c->circleRmsDb)},
                     {QStringLiteral("circle_largest"), Rounded(c->circleLargestDb)},
                 });
    // The key appears only for a cosⁿ model; null there means no exponent fit, while other
    // references lack the key entirely.
    if (r.source == TPlaneReference::Source::Model && r.model.kind == ReferenceKind::CosN)
        block.insert(QStringLiteral("cos_exponent"),
                     c->cosExponent ? Rounded(*c->cosExponent) : QJsonValue::Null);
    return block;
}
