#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include <cstdio>

// Shared main of the tests that need widgets: one QApplication for the whole
// executable. Without fonts Qt draws empty boxes silently, so a machine without
// any font family fails here instead of passing picture tests by luck.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QFontDatabase::families().isEmpty()) {
        std::fprintf(stderr, "No font family found: install fontconfig and fonts-dejavu-core\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
