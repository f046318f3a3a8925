#include "../support/TextFit.h"
#include "../support/WithDialog.h"
#include "MainWindowFixture.h"

#include "main/GainDialog.h"
#include "platform/ScreenFacts.h"
#include "platform/Textes.h"

#include <QAction>

// The dialog's captions, and the menu item with its accelerator, in every
// language at both font sizes.
TEST_F(MainWindowFixture, GainByComparisonCaptionsFitInEveryLanguage) {
    for (const int dpi : {96, 120}) {
        SetScreenPixelsPerInch(dpi);
        window.reset();
        TFrm_Main& w = Window();
        const Measure measure(dpi);
        for (int offset = 0; offset <= 4000; offset += 1000) {
            LanguageOffset = offset;
            w.RefreshMainCaptions(offset);
            EXPECT_TRUE(w.Mnu_Gain->text().contains('&')) << offset;
            WithDialog<TFrm_Gain>(w.Mnu_Gain, [&](TFrm_Gain& d) {
                EXPECT_EQ(Clipped(d, measure).join('\n').toStdString(), "")
                    << dpi << " dpi, language " << offset;
            });
        }
    }
    LanguageOffset = 0;
}
