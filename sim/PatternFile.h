#pragma once

#include <array>
#include <optional>
#include <string>

namespace sim {

// The first pattern column of an exported antenna text file: after the
// header line that starts with "Angle", one row per degree 0..359 holding the
// degree, a tab and the levels in dB separated by tabs. Nothing when the file
// cannot be read or a row is missing.
std::optional<std::array<double, 360>> readTextPattern(const std::string& path);

} // namespace sim
