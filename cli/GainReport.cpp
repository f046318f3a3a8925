/*
 * Builds the gain report and lays it out as aligned text or as a JSON document. GainReportOf
 * measures the gain from the two sides' plans. For an E/H antenna under test it also adds
 * efficiencies against directivities estimated from planes 1 and 2. GainText and GainJson read the
 * same report: text writes non-finite decibels as "-", while JSON writes them as null and, when
 * the gain is refused, nulls each side's level and limit and names the reason.
 */
#include "GainReport.h"

#include "InfoJson.h"
#include "graph/IntegralDirectivity.h"

#include <QJsonArray>

#include <cmath>

namespace {

// Width of the label column counted from the start of the line, so values begin at column 28
// whatever the indent.
constexpr int GainLabelWidth = 26;

// Two decimals as the program shows them, with the decimal point.
QString Decibels(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return QString::number(value, 'f', 2);
}

QString Percent(double value) {
    return QString::number(value, 'f', 1);
}

QString Line(const QString& label, const QString& value, int indent = 2) {
    // leftJustified pads but does not cut, so a label longer than its column pushes the value
    // right. With indent 4 the label is padded to 24 characters, and 4 + 24 = 28.
    return QString(indent, u' ') + label.leftJustified(GainLabelWidth - indent + 2) + value + u'\n';
}

QString LimitCode(PeakLimit limit) {
    switch (limit) {
    case PeakLimit::AtFloor:
        return QStringLiteral("floor");
    case PeakLimit::AtCeiling:
        return QStringLiteral("full_scale");
    case PeakLimit::Within:
        break;
    }
    // Within breaks out of the switch and shares this return, which also covers any value outside
    // the listed ones.
    return QStringLiteral("within");
}

// A stored float, or null when it is no finite number.
QJsonValue Stored(double value) {
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonObject SideJson(const TGainSide& side, double levelDb, PeakLimit limit, bool measured) {
    QJsonObject object{{QStringLiteral("file"), side.file},
                       {QStringLiteral("plane"), side.plane},
                       {QStringLiteral("msl_db"), Stored(side.plan->MSL)},
                       {QStringLiteral("attenuation_db"), Stored(side.plan->Attenuation)}};
    // When the gain is refused, level_db and limit are both null, because a default-constructed
    // QJsonValue is also null.
    object.insert(QStringLiteral("level_db"), measured ? QJsonValue(levelDb) : QJsonValue::Null);
    object.insert(QStringLiteral("limit"), measured ? QJsonValue(LimitCode(limit)) : QJsonValue());
    return object;
}

} // namespace

QString PlaneName(const TAntenna& antenna, int plane) {
    // Only planes 1 and 2 of an E/H antenna get letters; plane 3 of one, or any plane of another
    // antenna, is written as its number.
    if (antenna.EHPlanes && plane <= 2)
        return plane == 1 ? QStringLiteral("E") : QStringLiteral("H");
    return QString::number(plane);
}

TGainReport GainReportOf(double referenceGainDbi, const TGainSide& reference,
                         const TGainSide& underTest, const TAntenna& underTestAntenna,
                         const GainBudgetSettings& budget) {
    TGainReport report{reference, underTest, {}, {}};
    report.measurement = MeasureGain(referenceGainDbi, *reference.plan, *underTest.plan, budget);
    // Efficiencies need the E and H planes of the antenna under test; otherwise the list stays
    // empty and neither layout shows an efficiency block.
    if (underTestAntenna.EHPlanes)
        report.efficiencies = EfficienciesOf(
            report.measurement.result.gain,
            DirectivityEstimates(underTestAntenna.Plans[1], underTestAntenna.Plans[2]));
    return report;
}

QString GainText(const TGainReport& report) {
    const GainResult& r = report.measurement.result;
    const GainBudget& b = report.measurement.budget;
    QString out = QStringLiteral("Gain by comparison\n");
    out +=
        Line(QStringLiteral("Reference"),
             QStringLiteral("%1, %2: %3 dBi, level %4 dB (recorded at attenuation %5)")
                 .arg(report.reference.file, report.reference.plane, Decibels(r.referenceGainDbi),
                      Decibels(r.referenceLevelDb), Decibels(report.reference.plan->Attenuation)));
    out +=
        Line(QStringLiteral("Under test"),
             QStringLiteral("%1, %2: level %3 dB (recorded at attenuation %4)")
                 .arg(report.underTest.file, report.underTest.plane, Decibels(r.underTestLevelDb),
                      Decibels(report.underTest.plan->Attenuation)));
    out += Line(QStringLiteral("Gain (dBi)"), PatternFigureText(r.gain, Decibels));
    // A bound line, when there is one, follows the gain with an empty label so it lines up in the
    // value column.
    const QString bound = GainBoundText(r);
    if (!bound.isEmpty())
        out += Line(QString(), bound);
    out += Line(QStringLiteral("Uncertainty, k = 2 (dB)"), Decibels(b.expandedDb));
    out += QStringLiteral("  Uncertainty terms (dB, one standard deviation)\n");
    const GainTerms& t = b.terms;
    out += Line(QStringLiteral("Reference gain"), Decibels(t.referenceGainDb), 4);
    out += Line(QStringLiteral("Detector linearity"), Decibels(t.linearityDb), 4);
    // The note appears when either side's repeatability came from the spread of its revolutions.
    out += Line(QStringLiteral("Repeatability"),
                Decibels(t.repeatabilityDb) +
                    (b.referenceFromSpread || b.underTestFromSpread
                         ? QStringLiteral(" (from the spread of revolutions)")
                         : QString()),
                4);
    out += Line(QStringLiteral("Alignment"), Decibels(t.alignmentDb), 4);
    out += Line(QStringLiteral("Mismatch"), Decibels(t.mismatchDb), 4);
    if (!report.efficiencies.empty())
        out += QStringLiteral("  Efficiency G/D (%), directivity (dBi)\n");
    for (const GainEfficiency& e : report.efficiencies) {
        out += Line(EfficiencySourceName(e.source),
                    PatternFigureText(e.percent, Percent) + QStringLiteral(", ") +
                        PatternFigureText(e.directivityDbi, Decibels) +
                        (e.aboveFull ? QStringLiteral(", above 100 %: the directivity or the "
                                                      "measurement is off")
                                     : QString()),
                    4);
    }
    return out;
}

QJsonObject GainJson(const TGainReport& report) {
    const GainResult& r = report.measurement.result;
    const GainBudget& b = report.measurement.budget;
    // With a refusal the side levels and limits are nulled and gain_reason carries the refusal
    // code.
    const bool measured = r.refusal == GainRefusal::None;
    QJsonObject reference =
        SideJson(report.reference, r.referenceLevelDb, r.referenceLimit, measured);
    // The stated reference gain is written whether or not the gain was measured.
    reference.insert(QStringLiteral("gain_dbi"), r.referenceGainDbi);
    const QJsonObject terms{{QStringLiteral("reference_gain_db"), b.terms.referenceGainDb},
                            {QStringLiteral("linearity_db"), b.terms.linearityDb},
                            {QStringLiteral("repeatability_db"), b.terms.repeatabilityDb},
                            {QStringLiteral("alignment_db"), b.terms.alignmentDb},
                            {QStringLiteral("mismatch_db"), b.terms.mismatchDb}};
    const QJsonObject fromSpread{{QStringLiteral("reference"), b.referenceFromSpread},
                                 {QStringLiteral("under_test"), b.underTestFromSpread}};
    QJsonArray efficiencies;
    for (const GainEfficiency& e : report.efficiencies)
        efficiencies.append(
            QJsonObject{{QStringLiteral("directivity"), EfficiencySourceCode(e.source)},
                        {QStringLiteral("directivity_dbi"), FigureJson(e.directivityDbi)},
                        {QStringLiteral("percent"), FigureJson(e.percent)},
                        {QStringLiteral("above_100"), e.aboveFull}});
    QJsonObject document{
        {QStringLiteral("version"), GainJsonVersion},
        {QStringLiteral("reference"), reference},
        {QStringLiteral("under_test"),
         SideJson(report.underTest, r.underTestLevelDb, r.underTestLimit, measured)},
        {QStringLiteral("gain_dbi"), FigureJson(r.gain)},
        {QStringLiteral("gain_reason"),
         measured ? QJsonValue() : QJsonValue(GainRefusalCode(r.refusal))},
        {QStringLiteral("uncertainty"),
         QJsonObject{{QStringLiteral("coverage_factor"), GainCoverageFactor},
                     {QStringLiteral("expanded_db"), b.expandedDb},
                     {QStringLiteral("combined_db"), b.combinedDb},
                     {QStringLiteral("terms"), terms},
                     {QStringLiteral("repeatability_from_spread"), fromSpread}}},
        {QStringLiteral("efficiency"), efficiencies}};
    return document;
}
