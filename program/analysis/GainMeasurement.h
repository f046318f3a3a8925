#pragma once

#include "GainBudget.h"
#include "GainByComparison.h"

#include <QString>

// A gain by comparison of two planes with its uncertainty budget, each
// plane's repeatability taken from its spread of revolutions when it has one.
struct GainMeasurement {
    GainResult result;
    GainBudget budget;
};

GainMeasurement MeasureGain(double referenceGainDbi, const TPlan& reference, const TPlan& underTest,
                            const GainBudgetSettings& settings);

// A number of the gain's results in dB: two decimals, as the dialog, the
// printout and `orbitscan gain` all show it; number writes the digits (by
// default in the user's locale). A bound is written by PatternFigureText with it.
QString GainNumberText(double value);
