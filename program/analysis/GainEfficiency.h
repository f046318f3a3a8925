#pragma once

#include "DirectivityEstimates.h"
#include "PatternFigure.h"

#include <QString>

#include <vector>

// The radiation efficiency G / D implied by a measured gain and a directivity
// of the same antenna, in percent. Above 100 % one of the two is off: the
// estimate does not fit the antenna, or the measurement went wrong.
struct GainEfficiency {
    enum class Source { Integral, Kraus, TaiPereira, McDonald, Pozar };
    Source source = Source::Integral;
    PatternFigure directivityDbi;
    PatternFigure percent; // None when the two bounds point in the same sense
    // The efficiency is shown to exceed 100 %: an exact value or a lower bound above it.
    bool aboveFull = false;
};

// G / D of a gain (dBi, possibly a bound) and a directivity (dBi, possibly a
// bound): a gain that is AtLeast or a directivity that is AtMost gives an
// efficiency that is AtLeast, and the reverse.
GainEfficiency EfficiencyOf(const PatternFigure& gainDbi, GainEfficiency::Source source,
                            const PatternFigure& directivityDbi);

// The efficiency against the folder's integral directivity and each estimate
// that applies, in that order; none when the gain was refused.
std::vector<GainEfficiency> EfficienciesOf(const PatternFigure& gainDbi,
                                           const FolderDirectivity& directivity);

// The name of a directivity: the estimates keep their authors' names in every
// language; the integral is a language text.
QString EfficiencySourceName(GainEfficiency::Source source);
// The name as `orbitscan gain --json` writes it.
QString EfficiencySourceCode(GainEfficiency::Source source);
