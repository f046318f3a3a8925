#include "antenna/ReadableColor.h"

#include <gtest/gtest.h>

namespace {

int Channel(TColor colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

// The contrast ratio is that of the published definition: black on white
// 21, a colour on itself 1, mid grey (0x777777) on white just above 4.47.
TEST(ReadableColor, ContrastRatioFollowsRelativeLuminance) {
    EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(clWhite, clBlack), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(clYellow, clYellow), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x777777, clWhite), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(clYellow, clWhite), 1.07, 0.01);
}

// Colours that read stay; the light ones of the palette are darkened on the
// light table, just enough and keeping their hue; on a dark background a
// dark colour is lightened instead.
TEST(ReadableColor, TooLightColoursAreDarkenedJustEnoughKeepingTheirHue) {
    const TColor table = 0xEFEFEF;
    for (TColor colour : {clBlue, clNavy, clPurple, clBlack})
        EXPECT_EQ(ReadableTextColor(colour, clWhite), colour) << std::hex << colour;
    for (TColor colour : {clRed, clYellow, clAqua, clLime, clFuchsia, clWhite, TColor{0x7F80FF}}) {
        for (TColor background : {clWhite, table}) {
            const TColor text = ReadableTextColor(colour, background);
            EXPECT_GE(ContrastRatio(text, background), ReadableContrast) << std::hex << colour;
            EXPECT_LT(ContrastRatio(text, background), ReadableContrast + 1.0)
                << "no darker than needed: " << std::hex << colour;
            // Darkened towards black: every channel by the same fraction.
            for (int shift : {0, 8, 16}) {
                if (Channel(colour, shift) == 0) {
                    EXPECT_EQ(Channel(text, shift), 0) << std::hex << colour;
                }
            }
        }
    }
    for (TColor colour : {clBlack, clNavy}) {
        const TColor onBlack = ReadableTextColor(colour, clBlack);
        EXPECT_GE(ContrastRatio(onBlack, clBlack), ReadableContrast) << std::hex << colour;
        EXPECT_LT(ContrastRatio(onBlack, clBlack), ReadableContrast + 1.0) << std::hex << colour;
    }
}

} // namespace
