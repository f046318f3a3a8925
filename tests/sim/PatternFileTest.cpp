/*
 * Checks the two pattern readers: readTextPattern takes the first level column of an exported text
 * file whether the decimals are written with a point or a comma, and both it and
 * readAntennaPattern return no value for truncated, random, oversized or non-finite input.
 */
#include "PatternFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Falls back to /tmp when TMPDIR is unset.
std::string TempPath(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/" + name;
}

// An exported text whose first column holds -(a / 10 + 0.05) dB at degree a,
// written with the given decimal separator: -12.35 at degree 123.
std::string ExportedText(char separator) {
    // Traced for a = 123: the row reads "123\t-12.35\t-1.00", that is -(12.3 + 0.05).
    std::string text = "Kor-Wave ORBITSCAN File 1.2\r\n\r\nAngle\tE\tH\r\n";
    for (int a = 0; a < 360; ++a) {
        text += std::to_string(a) + "\t-" + std::to_string(a / 10) + separator +
                std::to_string(a % 10) + "5\t-1" + separator + "00\r\n";
    }
    return text;
}

TEST(PatternFileText, ReadsLevelsWithADecimalPointOrADecimalComma) {
    const std::string path = TempPath("pattern.txt");
    for (const char separator : {'.', ','}) {
        // Binary mode writes the \r\n endings unchanged.
        std::ofstream(path, std::ios::binary) << ExportedText(separator);
        const auto levels = sim::readTextPattern(path);
        ASSERT_TRUE(levels.has_value()) << separator;
        EXPECT_DOUBLE_EQ((*levels)[0], -0.05) << separator;
        EXPECT_DOUBLE_EQ((*levels)[123], -12.35) << separator;
        EXPECT_DOUBLE_EQ((*levels)[359], -35.95) << separator;
    }
}

TEST(PatternFileText, DamagedTextsGiveNoPattern) {
    const std::string path = TempPath("pattern.txt");
    const std::string good = ExportedText('.');
    // 64 KiB of pseudo-random bytes from a fixed seed, so every run feeds the same bytes. Each
    // byte takes the top eight bits of the state.
    std::string garbage(64 * 1024, '\0');
    unsigned state = 7;
    for (char& byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"binary garbage", garbage},
        {"a line of megabytes", std::string(4 << 20, '7')},
        {"a level that is no number",
         [&] {
             std::string text = good;
             // Five characters past the match is the level of degree 200, "-20.05", whose six
             // characters become "nan" padded with spaces.
             text.replace(text.find("\n200\t") + 5, 6, "nan   ");
             return text;
         }()},
        {"an infinite level",
         [&] {
             std::string text = good;
             // Degree 17's level "-1.75" becomes "1e999", which overflows a double to infinity.
             text.replace(text.find("\n17\t") + 4, 5, "1e999");
             return text;
         }()},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_FALSE(sim::readTextPattern(path).has_value()) << c.what;
    }
}

TEST(PatternFileAntenna, DamagedAntennaFilesGiveNoPattern) {
    const std::string path = TempPath("pattern.ant");
    const std::string magic = "Kor-Wave ORBITSCAN File 1.2";
    // A length byte, a zero byte, then the text: the same length-prefixed form that antennaFile in
    // the bench tests builds.
    const std::string header = std::string(1, static_cast<char>(magic.size())) + '\0' + magic;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"only the magic", header},
        {"a negative text length", header + "\xFF\xFF"},
        {"a text longer than the file", header + "\xFF\x7F" + "abc"},
        {"a line of megabytes", std::string(4 << 20, 'x')},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_FALSE(sim::readAntennaPattern(path).has_value()) << c.what;
    }
}

} // namespace
