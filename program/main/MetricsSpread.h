#pragma once

#include "antenna/Antenna.h"

#include <QStringList>

// The Pattern Metrics window's repeatability rows of a plane averaged over
// several revolutions: the revolutions, the largest and the RMS standard
// deviation over the main lobe (dB), and the half-power width's standard
// deviation with its lowest and highest value over the revolutions
// ("0.8 (40.1-42.3)"). Empty for a plane without a spread.
QStringList SpreadCells(const TPlan& plan);
