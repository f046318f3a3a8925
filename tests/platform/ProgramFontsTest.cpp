/*
 * Checks that each Windows font name the forms use resolves to Liberation Sans with Arial's
 * advance widths. It also checks that the application font is Liberation Sans at 8 points.
 */
#include "platform/ProgramFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

// The shared test main has called UseProgramFonts(), as the program does.
TEST(ProgramFonts, WindowsFontNamesGiveLiberationSansWithArialWidths) {
    ASSERT_EQ(ProgramFontFamily(), "Liberation Sans") << "install fonts-liberation2";
    for (const char* windowsName : {"MS Sans Serif", "Arial", "Small Font"}) {
        const QFont font(QString::fromLatin1(windowsName), 8);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << windowsName;
        // Arial's advance widths: "0" is 0.556 em, "-" 0.333 em (2048 units per em).
        QFont pixels(QString::fromLatin1(windowsName));
        // At 2048 pixels one font unit is one pixel, so 0.556 em rounds to 1139 and 0.333 em
        // rounds to 682.
        pixels.setPixelSize(2048);
        const QFontMetrics metrics(pixels);
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('0')), 1139) << windowsName;
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('-')), 682) << windowsName;
    }
    const QFont forms = QGuiApplication::font();
    EXPECT_EQ(QFontInfo(forms).family(), "Liberation Sans");
    EXPECT_EQ(forms.pointSize(), 8);
}
