/*
 * Turns the gain command's words into a TGainRequest. The budget options sit in one table that
 * pairs each option name with a pointer to the GainBudgetSettings member it sets, so
 * GainOptionTakesValue and ParseGainRequest agree on them. ParseGainRequest dereferences the value
 * of every option that takes one, so it relies on the caller having used GainOptionTakesValue to
 * attach those values.
 */
#include "GainCommand.h"

#include <QRegularExpression>

#include <cmath>

namespace {

struct BudgetOption {
    const char* name;
    double GainBudgetSettings::*term;
};

constexpr BudgetOption BudgetOptions[] = {
    {"--u-ref-gain", &GainBudgetSettings::referenceGainDb},
    {"--u-linearity", &GainBudgetSettings::linearityDbPer10Db},
    {"--u-repeatability", &GainBudgetSettings::repeatabilityDb},
    {"--u-alignment", &GainBudgetSettings::alignmentDb},
    {"--u-mismatch", &GainBudgetSettings::mismatchDb},
};

const BudgetOption* BudgetOptionNamed(const QString& name) {
    for (const BudgetOption& option : BudgetOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

bool GainOptionTakesValue(const QString& name) {
    return name == QLatin1String("--ref") || name == QLatin1String("--ref-gain") ||
           BudgetOptionNamed(name) != nullptr;
}

TGainPlaneArgument GainPlaneArgument(const QString& word) {
    // The greedy first group stops at the last colon because the suffix is one character.
    // "ref.ant:h" gives ("ref.ant", 2) and "ref.ant:5" gives plane 5. "ref.ant:9" does not match,
    // so the whole word is the file, with plane 1.
    static const QRegularExpression suffix(QStringLiteral("^(.+):([EeHh1-8])$"));
    const QRegularExpressionMatch match = suffix.match(word);
    if (!match.hasMatch())
        return {word, 1};
    const QChar plane = match.captured(2).front().toUpper();
    // digitValue turns '1'..'8' into 1..8, while E and H, already uppercased, take 1 and 2.
    const int number = plane == u'E' ? 1 : plane == u'H' ? 2 : plane.digitValue();
    return {match.captured(1), number};
}

std::optional<double> ParseStatedGain(const QString& text) {
    // Accepts ".5", "10" or "1e1" with an optional unit in any case. "5." is refused because a dot
    // must be followed by a digit.
    static const QRegularExpression stated(
        QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*(dBi|dBd)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = stated.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool number = false;
    const double value = match.captured(1).toDouble(&number);
    // Also rejects a number too large for a double, which the pattern alone would let through.
    if (!number || !std::isfinite(value))
        return std::nullopt;
    // With no unit the group is empty, which counts as dBi.
    const bool dipole = match.captured(2).compare(QLatin1String("dBd"), Qt::CaseInsensitive) == 0;
    return GainInDbi(value, dipole ? GainUnit::Dbd : GainUnit::Dbi);
}

TGainRequest ParseGainRequest(const QStringList& positional,
                              const QList<std::pair<QString, std::optional<QString>>>& options,
                              QString& error) {
    TGainRequest request;
    bool referenceGiven = false;
    bool gainGiven = false;
    // Options are taken in order, and a repeated one overwrites the earlier value. The first bad
    // value or unknown name returns at once with error set and the request only partly filled.
    for (const auto& [name, value] : options) {
        if (name == QLatin1String("--json")) {
            request.json = true;
        } else if (name == QLatin1String("--ref")) {
            request.reference = GainPlaneArgument(*value);
            referenceGiven = true;
        } else if (name == QLatin1String("--ref-gain")) {
            const std::optional<double> gain = ParseStatedGain(*value);
            if (!gain) {
                error = QStringLiteral("gain: --ref-gain takes a gain such as 10.0, 10.0dBi or "
                                       "7.85dBd, not \"%1\"")
                            .arg(*value);
                return request;
            }
            request.referenceGainDbi = *gain;
            gainGiven = true;
        } else if (const BudgetOption* option = BudgetOptionNamed(name)) {
            bool number = false;
            const double term = value->toDouble(&number);
            // Zero is accepted; a negative, non-numeric or infinite value is refused.
            if (!number || !std::isfinite(term) || term < 0) {
                error = QStringLiteral("gain: %1 takes a standard uncertainty in dB (0 or more), "
                                       "not \"%2\"")
                            .arg(name, *value);
                return request;
            }
            request.budget.*(option->term) = term;
        } else {
            error = QStringLiteral("gain: unknown option %1").arg(name);
            return request;
        }
    }
    // Only the first missing piece is reported, in this order. With zero or several positional
    // words the antenna under test stays at its default.
    if (!referenceGiven)
        error = QStringLiteral("gain: name the reference with --ref REF.ant[:E|H]");
    else if (!gainGiven)
        error = QStringLiteral("gain: state the reference's gain with --ref-gain G[dBi|dBd]");
    else if (positional.size() != 1)
        error = QStringLiteral("gain: name one antenna under test, AUT.ant[:E|H]");
    else
        request.underTest = GainPlaneArgument(positional.first());
    return request;
}
