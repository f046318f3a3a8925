/*
 * Opens each of the four settings dialogs under five interface languages and expects Clipped,
 * using a Measure built with 96, to report no caption that is cut off. Each dialog is made new for
 * each language, so its captions are built from the current LanguageOffset.
 */
#include "../support/TextFit.h"
#include "SettingsWindowFixture.h"

#include "settings/Browse.h"
#include "settings/ChooseColor.h"
#include "settings/PopUpChooseColor.h"
#include "settings/Prefer.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

TEST_F(SettingsWindowFixture, EveryCaptionOfTheSettingsDialogsFitsInEveryLanguage) {
    TFrm_Main& w = Window();
    w.Slots[2]->Plans[1].Selected = true;
    const Measure measure(96);
    const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
        [&w] { return std::make_unique<TFrm_Prefer>(w, &w); },
        [&w] { return std::make_unique<TFrm_Browse>(&w); },
        [&w] { return std::make_unique<TFrm_ChooseColor>(w, &w); },
        [&w] { return std::make_unique<TFrm_PopUpChooseColor>(w, &w); },
    };
    for (int offset = 0; offset <= 4000; offset += 1000) {
        LanguageOffset = offset;
        for (const auto& make : dialogs) {
            const std::unique_ptr<QDialog> dialog = make();
            dialog->show();
            // Processing events after show lets the dialog lay out before its captions are
            // measured.
            QCoreApplication::processEvents();
            // Clipped lists one line per cut caption, so an empty join means that all captions
            // fit. The message names the dialog and the language offset.
            EXPECT_EQ(Clipped(*dialog, measure).join('\n').toStdString(), "")
                << dialog->objectName().toStdString() << ", language " << offset;
        }
    }
}
