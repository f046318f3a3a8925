#pragma once

#include "antenna/Antenna.h"

#include <QJsonValue>

// The "reference" block of a plane in `orbitscan info --json` and
// `orbitscan compare --json`; null when the plane has no reference:
//   source ("model" or "nec"), model (its text) or deck (its file name), cut
//   ("E" or "H"), aligned_peak_deg (where its peak lies on the plane),
//   theory and measured: half_power_width_deg, first_null_width_deg,
//   highest_side_lobe_db (figures, with their reasons),
//   difference_db: main_lobe_rms, main_lobe_largest (null without a main
//   lobe), circle_rms, circle_largest, and for a cosⁿ reference
//   cos_exponent (null when no n fits).
QJsonValue ReferenceJson(const TPlan& plan);
