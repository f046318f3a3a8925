/*
 * Checks the three colour-combining functions of Scrprobe, one for each display colour count, each
 * taking two colours by pointer and returning their combination. One table pins single results. A
 * second test shows that a colour outside the standard set acts like black. A third checks, over
 * every pair of the sixteen standard colours, that the palette versions stay in the set, ignore
 * order and undo themselves.
 */
#include "Scrprobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using FindColor = uint32_t (*)(const uint32_t*, const uint32_t*);

// Colours are written with red in the low byte and blue in the third byte, so red is 0x0000FF and
// blue is 0xFF0000.
constexpr uint32_t black = 0x000000, maroon = 0x000080, green = 0x008000, olive = 0x008080,
                   teal = 0x808000, silver = 0xC0C0C0, gray = 0x808080, red = 0x0000FF,
                   lime = 0x00FF00, blue = 0xFF0000, white = 0xFFFFFF;

// The sixteen standard colours; the exhaustive test draws every pair from this list.
constexpr std::array<uint32_t, 16> standardColors = {
    black, maroon, green, olive,    0x800000, 0x800080, teal,     silver,
    gray,  red,    lime,  0x00FFFF, blue,     0xFF00FF, 0xFFFF00, white};

// Passes both colours by address, because the functions under test take pointers.
uint32_t call(FindColor findColor, uint32_t first, uint32_t second) {
    return findColor(&first, &second);
}

struct Case {
    const char* what;
    FindColor findColor;
    uint32_t first;
    uint32_t second;
    uint32_t expected;
};

// In the 16-colour cases, black and teal give teal in either order, while the 65536 cases depend
// on order: silver then maroon and maroon then silver give different colours.
TEST(FindColor, GivesTheTableEntryOfFirstRowAndSecondColumn) {
    const Case cases[] = {
        {"16: black then teal", FindColor_16, black, teal, teal},
        {"16: teal then black", FindColor_16, teal, black, teal},
        {"16: maroon over green", FindColor_16, maroon, green, olive},
        {"16: silver over white, silver after gray in the palette", FindColor_16, silver, white,
         gray},
        {"16: maroon over silver", FindColor_16, maroon, silver, red},
        {"16: gray over maroon", FindColor_16, gray, maroon, teal},
        {"256: maroon over teal", FindColor_256, maroon, teal, silver},
        {"256: gray over maroon, gray at the palette's end", FindColor_256, gray, maroon, red},
        {"256: silver over gray", FindColor_256, silver, gray, white},
        {"65536: gray then white, not the black row", FindColor_65536, gray, white, 0x808080},
        {"65536: black then white", FindColor_65536, black, white, white},
        {"65536: silver then maroon", FindColor_65536, silver, maroon, 0xBFBFC0},
        {"65536: maroon then silver", FindColor_65536, maroon, silver, silver},
        {"65536: blue then lime", FindColor_65536, blue, lime, lime},
        {"65536: white then silver", FindColor_65536, white, silver, 0x404040},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.findColor, c.first, c.second), c.expected) << c.what;
    }
}

TEST(FindColor, UnknownColoursCountAsBlack) {
    // A colour with its high byte set is not a standard colour either.
    for (uint32_t unknown : {0x123456u, teal | 0x01000000u, 0xFFFFFFFFu}) {
        // With an unknown first colour, the 256 version gives the known colour back, as black
        // would. With an unknown second colour, the 16 version does the same. The 65536 version is
        // only compared with its own result for black.
        for (uint32_t known : {maroon, silver, gray, white}) {
            EXPECT_EQ(call(FindColor_256, unknown, known), known) << std::hex << unknown;
            EXPECT_EQ(call(FindColor_16, known, unknown), known) << std::hex << unknown;
            EXPECT_EQ(call(FindColor_65536, unknown, known), call(FindColor_65536, black, known))
                << std::hex << unknown;
        }
    }
}

TEST(FindColor, PaletteResultsStayStandardAndUndoThemselves) {
    // On a palette display a second exclusive-or with the same colour restores
    // the first, and the order of the two colours does not matter.
    for (FindColor findColor : {FindColor_16, FindColor_256}) {
        for (uint32_t first : standardColors) {
            for (uint32_t second : standardColors) {
                const uint32_t result = call(findColor, first, second);
                ASSERT_NE(std::find(standardColors.begin(), standardColors.end(), result),
                          standardColors.end());
                EXPECT_EQ(call(findColor, second, first), result);
                // Combining the result with the second colour again must give the first colour
                // back.
                EXPECT_EQ(call(findColor, result, second), first);
            }
        }
    }
}

} // namespace
