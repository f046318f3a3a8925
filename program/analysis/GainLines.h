#pragma once

#include "GainEfficiency.h"
#include "PlaneGain.h"

#include <QStringList>

#include <vector>

// A kept gain as the dialog and the printout write it, in the current
// language, one line each: the gain ("> " or "< " before a bound), the expanded
// uncertainty, the terms under their heading, and the efficiency against each
// directivity, flagged above 100 %.
QStringList GainLines(const TPlaneGain& gain, const std::vector<GainEfficiency>& efficiencies);
