#include "ScopedDisplay.h"
#include "Scrprobe.h"
#include "XvfbScreen.h"

#include <gtest/gtest.h>

// X.h defines None, a name GoogleTest uses too: it comes last.
#include <X11/X.h>

namespace {

TEST(FindRes, GivesZeroWithoutADisplay) {
    {
        ScopedDisplay none(std::nullopt);
        EXPECT_EQ(Find_Res(), 0);
    }
    {
        // A display number no server listens on.
        ScopedDisplay missing(":4093");
        EXPECT_EQ(Find_Res(), 0);
    }
}

struct Screen {
    const char* what;
    int depth;
    std::optional<int> visualClass;
    int32_t expected;
};

// Xvfb keeps a 15-bit screen in 16-bit pixels and 24 and 30-bit screens in 32-bit pixels.
TEST(FindRes, GivesTheBitsPerPixelOfTheScreen) {
    const Screen screens[] = {
        {"24-bit true colour", 24, std::nullopt, 32}, {"24-bit direct colour", 24, DirectColor, 32},
        {"30-bit deep colour", 30, std::nullopt, 32}, {"16-bit high colour", 16, std::nullopt, 16},
        {"15-bit high colour", 15, std::nullopt, 16}, {"8-bit true colour", 8, TrueColor, 8},
        {"8-bit palette", 8, PseudoColor, 8},
    };
    for (const Screen& screen : screens) {
        XvfbScreen server(screen.depth, screen.visualClass);
        EXPECT_EQ(Find_Res(), screen.expected) << screen.what;
    }
}

} // namespace
