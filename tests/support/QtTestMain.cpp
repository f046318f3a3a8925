#include "platform/ProgramFonts.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

// Shared main of the tests that need widgets: one QApplication for the whole
// executable, with the program's fonts. Without fonts Qt draws empty boxes
// silently, so a machine without the program's font families fails here
// instead of passing picture and layout tests by luck.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UseProgramFonts();
    if (ProgramFontFamily().isEmpty()) {
        std::fprintf(stderr, "No font family of the program found: install fontconfig and "
                             "fonts-liberation2 (or fonts-dejavu-core)\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
