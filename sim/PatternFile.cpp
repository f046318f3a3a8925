#include "PatternFile.h"

#include <cstdlib>
#include <fstream>
#include <strings.h>
#include <vector>

namespace sim {

namespace {

std::vector<std::string> readLines(std::ifstream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The level after "degree<tab>" in a row.
std::optional<double> rowLevel(const std::string& row, int degree) {
    const std::string label = std::to_string(degree) + '\t';
    const auto at = row.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const char* start = row.c_str() + at + label.size();
    char* end = nullptr;
    const double level = std::strtod(start, &end);
    if (end == start) {
        return std::nullopt;
    }
    return level;
}

} // namespace

std::optional<std::array<double, 360>> readTextPattern(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    const auto lines = readLines(in);
    std::size_t header = 0;
    while (header < lines.size() && ::strncasecmp(lines[header].c_str(), "Angle", 5) != 0) {
        ++header;
    }
    if (header + 360 >= lines.size()) {
        return std::nullopt;
    }
    std::array<double, 360> levels{};
    for (int degree = 0; degree < 360; ++degree) {
        const auto level = rowLevel(lines[header + 1 + degree], degree);
        if (!level) {
            return std::nullopt;
        }
        levels[degree] = *level;
    }
    return levels;
}

} // namespace sim
