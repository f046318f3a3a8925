/*
 * Builds the uncertainty budget of a gain comparison from the user's settings and, where a plane
 * was averaged over revolutions, from that plane's own repeatability. Each term is cleaned by
 * Valid, the terms are combined by root-sum-square, and the result is expanded by the coverage
 * factor.
 */
#include "GainBudget.h"

#include "SpreadFigures.h"

#include <cmath>

namespace {

double Valid(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

} // namespace

std::optional<double> SpreadRepeatabilityDb(const TPlan& plane) {
    const std::optional<SpreadFigures> figures = MeasureSpread(plane);
    // One revolution leaves no spread to divide. An RMS standard deviation of 0.2 dB over 4
    // revolutions gives 0.1 dB.
    if (!figures || figures->revolutions < 2)
        return std::nullopt;
    return figures->rmsSdDb / std::sqrt(static_cast<double>(figures->revolutions));
}

GainBudget BudgetOf(const GainBudgetSettings& settings, double detectorDifferenceDb,
                    std::optional<double> referenceSpreadDb,
                    std::optional<double> underTestSpreadDb) {
    GainBudget budget;
    GainTerms& t = budget.terms;
    t.referenceGainDb = Valid(settings.referenceGainDb);
    // A linearity of 0.1 dB per 10 dB over a 25 dB detector difference gives 0.25 dB.
    t.linearityDb = Valid(settings.linearityDbPer10Db) * Valid(detectorDifferenceDb) / 10.0;
    budget.referenceFromSpread = referenceSpreadDb.has_value();
    budget.underTestFromSpread = underTestSpreadDb.has_value();
    const double reference = Valid(referenceSpreadDb.value_or(settings.repeatabilityDb));
    const double underTest = Valid(underTestSpreadDb.value_or(settings.repeatabilityDb));
    // The two planes' terms are independent, so they add in quadrature: 0.1 and 0.1 give 0.141.
    t.repeatabilityDb = std::hypot(reference, underTest);
    t.alignmentDb = Valid(settings.alignmentDb);
    t.mismatchDb = Valid(settings.mismatchDb);
    budget.combinedDb =
        std::sqrt(t.referenceGainDb * t.referenceGainDb + t.linearityDb * t.linearityDb +
                  t.repeatabilityDb * t.repeatabilityDb + t.alignmentDb * t.alignmentDb +
                  t.mismatchDb * t.mismatchDb);
    budget.expandedDb = GainCoverageFactor * budget.combinedDb;
    return budget;
}
