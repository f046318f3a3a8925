/*
 * Loads a 360-point antenna pattern from either a tab-separated text export or a binary antenna
 * file, chosen by the path's extension. The text reader finds a header row starting with "Angle"
 * and takes one level per degree from the 360 rows after it. The binary reader checks a header
 * string, skips the text fields and returns the first plane not flagged empty. An unreadable row,
 * a short file or an unknown header gives nullopt, never a partial pattern.
 */
#include "PatternFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <strings.h>
#include <vector>

namespace sim {

namespace {

std::vector<std::string> readLines(std::ifstream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // A trailing carriage return is stripped so that CRLF files parse the same way.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The level after "degree<tab>" in a row: the number at the start of its
// column. The program writes numbers with its user's decimal separator, a
// point or a comma, so both are read, whatever locale this process runs in. A
// level that is no finite number is no level.
std::optional<double> rowLevel(const std::string& row, int degree) {
    const std::string label = std::to_string(degree) + '\t';
    const auto at = row.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const auto start = at + label.size();
    // When no tab follows, npos minus start still works: substr clamps the length, so the last
    // column runs to the end of the line.
    std::string column = row.substr(start, row.find('\t', start) - start);
    // A comma decimal such as "-3,5" becomes "-3.5" before parsing.
    std::replace(column.begin(), column.end(), ',', '.');
    const char* first = column.c_str();
    const char* const last = first + column.size();
    while (first != last && *first == ' ') {
        ++first;
    }
    // from_chars takes a minus sign but no plus sign.
    if (first != last && *first == '+' && (first + 1 == last || first[1] != '-')) {
        ++first;
    }
    double level = 0;
    const auto [end, error] = std::from_chars(first, last, level);
    // Text after the number is accepted; only a missing number, inf or nan is rejected.
    if (error != std::errc() || end == first || !std::isfinite(level)) {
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
    // The header is found by a case-insensitive match on the first five characters.
    while (header < lines.size() && ::strncasecmp(lines[header].c_str(), "Angle", 5) != 0) {
        ++header;
    }
    // The header needs 360 rows after it: with the header at index 0, the file needs at least 361
    // lines.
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

namespace {

// A 16-bit little-endian byte count, then that many bytes of text.
std::optional<std::string> fileString(std::ifstream& in) {
    unsigned char count[2];
    if (!in.read(reinterpret_cast<char*>(count), 2)) {
        return std::nullopt;
    }
    // The count is signed 16-bit: bytes 0xFF 0x7F give 32767, while a count with its high bit set
    // is negative and rejected.
    const auto length = static_cast<std::int16_t>(count[0] | count[1] << 8);
    if (length < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    if (!in.read(text.data(), length)) {
        return std::nullopt;
    }
    return text;
}

std::optional<float> fileFloat(std::ifstream& in) {
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4)) {
        return std::nullopt;
    }
    // The bytes are assembled little-endian whatever the host's byte order, then reinterpreted bit
    // for bit as a float.
    return std::bit_cast<float>(static_cast<std::uint32_t>(
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24));
}

bool sameText(const std::string& a, const char* b) {
    return ::strcasecmp(a.c_str(), b) == 0;
}

// Empty flag, reserved byte, date, attenuation, 360 levels, then 22 bytes of
// measurements this reader has no use for.
std::optional<std::array<double, 360>> planeLevels(std::ifstream& in, bool& empty) {
    char flags[2];
    // Two flag bytes, then the date and attenuation strings, which are read and discarded.
    if (!in.read(flags, 2) || !fileString(in) || !fileString(in)) {
        return std::nullopt;
    }
    // A nonzero first flag byte marks the plane empty.
    empty = flags[0] != 0;
    std::array<double, 360> levels{};
    for (auto& level : levels) {
        const auto value = fileFloat(in);
        if (!value) {
            return std::nullopt;
        }
        level = *value;
    }
    // The trailing 22 bytes are read only to keep the stream aligned on the next plane.
    char measurements[22];
    if (!in.read(measurements, sizeof measurements)) {
        return std::nullopt;
    }
    return levels;
}

} // namespace

std::optional<std::array<double, 360>> readAntennaPattern(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const auto magic = fileString(in);
    if (!magic) {
        return std::nullopt;
    }
    // The header string chooses the layout: one version has 8 planes and the others 2, one lacks
    // the description, and any other header is refused. Matching ignores case.
    int planes = 2;
    bool hasDescription = true;
    if (sameText(*magic, "Kor-Wave ORBITSCAN File 1.2")) {
        planes = 8;
    } else if (sameText(*magic, "Kor-Wave Ant File 1.0")) {
        hasDescription = false;
    } else if (!sameText(*magic, "Kor-Wave ORBITSCAN File 1.0")) {
        return std::nullopt;
    }
    const int texts = hasDescription ? 4 : 3; // type, [description,] author, comments
    for (int i = 0; i < texts; ++i) {
        if (!fileString(in)) {
            return std::nullopt;
        }
    }
    for (int plane = 0; plane < planes; ++plane) {
        bool empty = true;
        const auto levels = planeLevels(in, empty);
        if (!levels) {
            return std::nullopt;
        }
        // The first non-empty plane is returned; if every plane is empty, the result is nullopt.
        if (!empty) {
            return levels;
        }
    }
    return std::nullopt;
}

std::optional<std::array<double, 360>> readPatternFile(const std::string& path) {
    // A case-insensitive "txt" suffix selects the text reader; any other path is tried as a binary
    // antenna file.
    const bool text = path.size() >= 3 && ::strcasecmp(path.c_str() + path.size() - 3, "txt") == 0;
    return text ? readTextPattern(path) : readAntennaPattern(path);
}

} // namespace sim
