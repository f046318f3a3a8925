#pragma once

#include "analysis/SpreadBand.h"

#include <QString>

// The profile file's keys, in "PREFERENCES", of the number of revolutions a
// run averages and of the band shaded behind an averaged plane.
inline constexpr char RevolutionsKey[] = "Revolutions per acquisition";
inline constexpr char SpreadBandKey[] = "Spread Band";

// Revolutions recorded and averaged by each acquisition run, 1..20; 1 is the
// single revolution of a plain run.
extern int RevolutionsPerAcquisition;
inline constexpr int MaxRevolutionsPerAcquisition = 20;

// A stored number of revolutions: a whole number 1..20, else 1.
int RevolutionsFromText(const QString& text);
// A stored band, "Min-Max" or "Mean-Sd"; any other text gives Min-Max.
TSpreadBand SpreadBandFromText(const QString& text);
QString SpreadBandText(TSpreadBand band);
