/*
 * Runs the gain comparison on two planes, then builds its budget from the comparison's detector
 * difference and each plane's spread repeatability. The budget is built even when the gain is
 * refused.
 */
#include "GainMeasurement.h"

#include <QLocale>

#include <cmath>

GainMeasurement MeasureGain(double referenceGainDbi, const TPlan& reference, const TPlan& underTest,
                            const GainBudgetSettings& settings) {
    GainMeasurement measurement;
    measurement.result =
        GainByComparison(referenceGainDbi, GainPlaneOf(reference), GainPlaneOf(underTest));
    measurement.budget =
        BudgetOf(settings, measurement.result.detectorDifferenceDb,
                 SpreadRepeatabilityDb(reference), SpreadRepeatabilityDb(underTest));
    return measurement;
}

QString GainNumberText(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return QLocale().toString(value, 'f', 2);
}
