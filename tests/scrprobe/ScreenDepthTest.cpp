#include "ScreenDepth.h"

#include <gtest/gtest.h>

// X.h defines None, a name GoogleTest uses too: it comes last.
#include <X11/X.h>

namespace {

struct Case {
    const char* what;
    int visualClass;
    int depth;
    int32_t expected;
};

TEST(ScreenDepth, ReportsPaletteSixteenColourAndTrueColourScreens) {
    const Case cases[] = {
        {"8-bit palette", PseudoColor, 8, 8},
        {"8-bit grey ramp with a colour map", GrayScale, 8, 8},
        {"palette deeper than 8 bits", PseudoColor, 12, 8},
        {"16-colour palette", PseudoColor, 4, 4},
        {"16 fixed colours", StaticColor, 4, 4},
        {"monochrome", StaticGray, 1, 4},
        {"8-bit true colour", TrueColor, 8, 8},
        {"high colour", TrueColor, 16, 16},
        {"true colour", TrueColor, 24, 24},
        {"direct colour has maps but no palette", DirectColor, 24, 24},
        {"deep colour", TrueColor, 30, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scrprobe::reportedBitsPerPixel(c.visualClass, c.depth), c.expected) << c.what;
    }
}

} // namespace
