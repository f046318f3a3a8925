/*
 * Checks how scrprobe::reportedBitsPerPixel turns a screen's visual class, depth and pixmap bits
 * per pixel into the figure it reports, with one table row for each kind of screen.
 */
#include "ScreenDepth.h"

#include <gtest/gtest.h>

// X.h defines None, a name GoogleTest uses too: it comes last.
#include <X11/X.h>

namespace {

struct Case {
    const char* what;
    int visualClass;
    int depth;
    int bitsPerPixel; // of the server's pixmap format for that depth
    int32_t expected;
};

TEST(ScreenDepth, ReportsPaletteSixteenColourAndTrueColourScreens) {
    const Case cases[] = {
        {"8-bit palette", PseudoColor, 8, 8, 8},
        {"8-bit grey ramp with a colour map", GrayScale, 8, 8, 8},
        {"palette deeper than 8 bits", PseudoColor, 12, 16, 8},
        {"16-colour palette packed in bytes", PseudoColor, 4, 8, 4},
        {"16 fixed colours", StaticColor, 4, 4, 4},
        {"monochrome", StaticGray, 1, 1, 4},
        {"8-bit true colour", TrueColor, 8, 8, 8},
        {"15-bit high colour takes 16 bits a pixel", TrueColor, 15, 16, 16},
        {"16-bit high colour", TrueColor, 16, 16, 16},
        {"24-bit colour packed in three bytes", TrueColor, 24, 24, 24},
        {"24-bit colour in 32-bit pixels", TrueColor, 24, 32, 32},
        {"direct colour has maps but no palette", DirectColor, 24, 32, 32},
        {"deep colour", TrueColor, 30, 32, 32},
    };
    // Palette classes report 8 even when deeper and 4 at depth 4, and monochrome also reports 4.
    // True and direct colour report the pixmap's bits per pixel, so 15-bit gives 16 and 24-bit
    // gives 24 or 32.
    for (const Case& c : cases) {
        EXPECT_EQ(scrprobe::reportedBitsPerPixel(c.visualClass, c.depth, c.bitsPerPixel),
                  c.expected)
            << c.what;
    }
}

} // namespace
