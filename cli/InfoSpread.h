#pragma once

#include "InfoReport.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// How repeatable a pattern averaged over several revolutions is, for
// `orbitscan info`: the revolutions, the largest and the RMS standard
// deviation over the main lobe (dB) and the spread of the half-power width
// over the revolutions (sample standard deviation, lowest and highest,
// degrees). Nothing for a pattern of a single revolution.
std::optional<QJsonObject> RepeatabilityJson(const TPlan& plan);

// The lines of the text report, one per averaged pattern under a heading;
// empty when no pattern is averaged.
QString RepeatabilityText(const TAntennaReport& report);
