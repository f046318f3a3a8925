/*
 * Writes a kept gain as lines of language text: the gain and its expanded uncertainty, then a
 * heading with the five budget terms indented under it, then one line per efficiency with its
 * source and directivity.
 */
#include "GainLines.h"

#include "platform/Textes.h"

#include <QLocale>

#include <cmath>

namespace {

QString PercentText(double value) {
    // One decimal in the user's locale; a value that is not a finite number shows as a dash.
    return std::isfinite(value) ? QLocale().toString(value, 'f', 1) : QStringLiteral("-");
}

// The terms stand under their heading.
const QString TermIndent = QStringLiteral("    ");

QString Labelled(int text, const QString& value) {
    // Text 800 is a pattern that takes the label's text and the value as its two arguments.
    return Text(800).arg(Text(text), value);
}

} // namespace

QStringList GainLines(const TPlaneGain& gain, const std::vector<GainEfficiency>& efficiencies) {
    QStringList lines;
    lines << Labelled(620, PatternFigureText(gain.GainDbi, GainNumberText));
    lines << Labelled(621, GainNumberText(gain.ExpandedDb));
    const GainTerms& t = gain.Terms;
    QString repeatability = Labelled(624, GainNumberText(t.repeatabilityDb));
    // The note is added when either plane's repeatability came from its revolutions, not only when
    // both did.
    if (gain.ReferenceFromSpread || gain.UnderTestFromSpread)
        repeatability += QStringLiteral(" (") + Text(632) + QStringLiteral(")");
    lines << Text(607) + QLatin1Char(':');
    for (const QString& term : {Labelled(608, GainNumberText(t.referenceGainDb)),
                                Labelled(623, GainNumberText(t.linearityDb)), repeatability,
                                Labelled(625, GainNumberText(t.alignmentDb)),
                                Labelled(626, GainNumberText(t.mismatchDb))})
        lines << TermIndent + term;
    for (const GainEfficiency& e : efficiencies) {
        QString line = Labelled(627, PatternFigureText(e.percent, PercentText)) +
                       QStringLiteral(" (") + EfficiencySourceName(e.source) +
                       QStringLiteral(": ") + PatternFigureText(e.directivityDbi, GainNumberText) +
                       QStringLiteral(" dBi)");
        // Flagged only when the efficiency is shown to exceed 100 %.
        if (e.aboveFull)
            line += QStringLiteral(": ") + Text(628);
        lines << line;
    }
    return lines;
}
