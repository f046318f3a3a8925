/*
 * Checks that no caption is clipped by its control, at 96 and 120 pixels per inch, for each
 * language offset from 0 to 4000 in steps of 1000, with the cursor panel both hidden and shown.
 * The controls are first filled with their widest expected contents, so an empty list from Clipped
 * means every caption and value fits.
 */
#include "../support/TextFit.h"
#include "MainWindowFixture.h"

#include "graph/Tkwlabel.h"
#include "platform/Textes.h"

TEST_F(MainWindowFixture, EveryCaptionFitsItsControlInEveryLanguageAtBothFontSizes) {
    for (const int dpi : {96, 120}) {
        SetScreenPixelsPerInch(dpi);
        // The window is rebuilt so it is laid out at the new resolution.
        window.reset();
        TFrm_Main& w = Window();
        ASSERT_EQ(w.LargeFonts, dpi == 120 ? 1 : 0);
        const Measure measure(dpi);
        // Modified folders make their labels carry the longer "(Modified)" caption.
        w.Slots[2]->Modified = true;
        w.Slots[3]->Modified = true;
        w.Lab_AffSignal->setText("-30.0");
        w.Lab_AffPosition->setText("359");
        w.Pan_Attenu->setText("-30");
        // The widest value of the data table and the cursor panel: an angle.
        for (Kwlabel* value : w.findChildren<Kwlabel*>())
            value->setText("359.0");
        for (int offset = 0; offset <= 4000; offset += 1000) {
            LanguageOffset = offset;
            for (const bool cursors : {false, true}) {
                w.SBtn_Cursor->setChecked(cursors);
                w.RefreshMainCaptions(offset);
                // The tab is resized after the captions change and before the measurement.
                w.AjusterTailleTab_Ant();
                EXPECT_EQ(Clipped(w, measure).join('\n').toStdString(), "")
                    << dpi << " dpi, language " << offset << (cursors ? ", cursors" : "");
            }
        }
        // The offset goes back to English so later tests do not inherit a language.
        LanguageOffset = 0;
    }
}
