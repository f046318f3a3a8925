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

TEST(FindRes, ReadsTheDepthAndVisualOfTheScreen) {
    const Screen screens[] = {
        {"24-bit true colour", 24, std::nullopt, 24},
        {"24-bit direct colour", 24, DirectColor, 24},
        {"16-bit high colour", 16, std::nullopt, 16},
        {"8-bit palette", 8, PseudoColor, 8},
    };
    for (const Screen& screen : screens) {
        XvfbScreen server(screen.depth, screen.visualClass);
        EXPECT_EQ(Find_Res(), screen.expected) << screen.what;
    }
}

} // namespace
