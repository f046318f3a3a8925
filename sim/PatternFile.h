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

// The first plane that holds a pattern in an antenna data file (versions 1.2,
// 1.0 and the oldest "Ant File 1.0"). Nothing when the file cannot be read or
// holds no pattern.
std::optional<std::array<double, 360>> readAntennaPattern(const std::string& path);

// A text file when the name ends in "txt" (any case), else an antenna data file.
std::optional<std::array<double, 360>> readPatternFile(const std::string& path);

} // namespace sim
