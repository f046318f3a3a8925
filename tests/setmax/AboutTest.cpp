/*
 * Opens the About box from its menu action with the fixture's WithDialog and checks, while the
 * dialog is open, its texts, size and closing keys, its drawn logo, and its switch to another
 * language through LanguageOffset.
 */
#include "SetMaxFixture.h"

#include "main/About.h"
#include "platform/Textes.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

using AboutBox = MainWindowFixture;

TEST_F(AboutBox, ShowsTheProgramTextsAndClosesWithOkOrEscape) {
    TFrm_Main& w = Window();
    WithDialog<TFrm_About>(w.Mnu_About, [](TFrm_About& d) {
        EXPECT_EQ(d.windowTitle(), "About ORBITSCAN");
        EXPECT_EQ(d.Lab_Name->text(), "ORBITSCAN");
        EXPECT_EQ(d.Lab_Version->text(), "Version 1.3");
        EXPECT_EQ(d.Lab_Copyright->text(), Text(127));
        EXPECT_FALSE(d.Lab_Copyright->text().isEmpty());
        EXPECT_EQ(d.Lab_HTTP->text(), Text(128));
        EXPECT_FALSE(d.Lab_HTTP->text().isEmpty());
        EXPECT_TRUE(d.Lab_Comments->text().isEmpty());
        EXPECT_TRUE(d.Lab_Comments->wordWrap());
        EXPECT_EQ(d.Btn_Ok->text(), "OK");
        // The size is pinned in pixels, so a change to the layout must update this figure.
        EXPECT_EQ(d.size(), QSize(249, 195));
        d.Btn_Ok->click();
        EXPECT_FALSE(d.isVisible());
    });
    WithDialog<TFrm_About>(w.Mnu_About, [](TFrm_About& d) {
        // This leftover text is what the third showing must no longer have.
        d.Lab_Comments->setText("left over");
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // Each showing empties the comments again.
    WithDialog<TFrm_About>(w.Mnu_About,
                           [](TFrm_About& d) { EXPECT_TRUE(d.Lab_Comments->text().isEmpty()); });
}

TEST_F(AboutBox, IconIsTheProgramLogoDrawnOnTheButtonFace) {
    TFrm_Main& w = Window();
    WithDialog<TFrm_About>(w.Mnu_About, [](TFrm_About& d) {
        const QImage icon = d.Ima_Icon->pixmap().toImage();
        ASSERT_FALSE(icon.isNull());
        const QRgb face = d.palette().button().color().rgb();
        // Counts pixels that differ from the button colour. More than 20 means a logo was drawn,
        // and a corner pixel equal to the face shows the background is the button's own colour.
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                drawn += icon.pixel(x, y) != face;
        EXPECT_GT(drawn, 20);
        EXPECT_EQ(icon.pixel(0, 0), face);
    });
}

TEST_F(AboutBox, TextsFollowTheLanguage) {
    TFrm_Main& w = Window();
    LanguageOffset = 2000;
    WithDialog<TFrm_About>(w.Mnu_About, [](TFrm_About& d) {
        EXPECT_EQ(d.windowTitle(), "Acerca de ORBITSCAN");
        EXPECT_EQ(d.Btn_Ok->text(), "Aceptar");
        EXPECT_EQ(d.Lab_Version->text(), QString::fromUtf8("Versión 1.3"));
    });
    // Puts the language back, since LanguageOffset outlives this test.
    LanguageOffset = 0;
}
