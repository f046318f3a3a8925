#include "../support/TextFit.h"
#include "../support/WithDialog.h"
#include "MainWindowFixture.h"

#include "main/GainDialog.h"
#include "platform/ScreenFacts.h"
#include "platform/Textes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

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

namespace {

// Folder 1's E plane the reference, folder 2's E plane the antenna under
// test, as the dialog first offers them.
void SetPeaks(TFrm_Main& w, float reference, float underTest, float referenceAttenuation = 0) {
    const std::pair<TPlan*, float> planes[] = {{&w.Slots[2]->Plans[1], reference},
                                               {&w.Slots[3]->Plans[1], underTest}};
    for (const auto& [plane, msl] : planes) {
        plane->Empty = false;
        std::fill(std::begin(plane->Data), std::end(plane->Data), msl);
        plane->MSL = msl;
        plane->Attenuation = 0;
    }
    w.Slots[2]->Plans[1].Attenuation = referenceAttenuation;
}

QStringList ResultLines(const TFrm_Gain& d) {
    return d.Memo_Result->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// In a locale that writes a decimal comma, a gain typed with a point is read
// as the point says, never with the point taken for a thousands separator
// (12.150 is not twelve thousand). A peak at a limit makes the gain a bound,
// said under it; both peaks at the same limit give no gain, with that reason.
// Hand values: 12.15 + (-30) - (-5) = -12.85 dBi, at most; 15.5 + (-5) - (-26)
// = 36.5 dBi, at least, the reference at 7 dB of attenuation reading -26 dB,
// under the -25.87 dB the bench's detector reads there when it sees nothing.
TEST_F(MainWindowFixture, GainDialogReadsAPointInACommaLocaleAndSaysBoundsAndRefusals) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    ASSERT_TRUE(QFile::copy(
        QDir(qEnvironmentVariable("ORBITSCAN_BIN_DIR")).filePath(QStringLiteral("detector.dat")),
        QDir(programFolder.path()).filePath(QStringLiteral("detector.dat"))));
    TFrm_Main& w = Window();
    SetPeaks(w, -5.0f, -30.0f);
    WithDialog<TFrm_Gain>(w.Mnu_Gain, [&](TFrm_Gain& d) {
        for (const char* typed : {"12.15", "12,15", " 12.150 "}) {
            d.Txt_RefGain->setText(QLatin1String(typed));
            const QStringList lines = ResultLines(d);
            ASSERT_GE(lines.size(), 2) << typed;
            EXPECT_EQ(lines[0].toStdString(), "Gain (dBi): < -12,85") << typed;
            EXPECT_EQ(lines[1].toStdString(), Text(616).toStdString()) << typed;
        }
        d.Txt_RefGain->setText(QStringLiteral("15.5"));

        SetPeaks(w, -30.0f, -30.0f);
        d.Recompute();
        EXPECT_EQ(d.Memo_Result->toPlainText().toStdString(),
                  (Text(631) + Text(740)).toStdString());
        EXPECT_FALSE(d.Btn_Keep->isEnabled());
        SetPeaks(w, 0.0f, 0.0f);
        d.Recompute();
        EXPECT_EQ(d.Memo_Result->toPlainText().toStdString(),
                  (Text(631) + Text(741)).toStdString());

        SetPeaks(w, -26.0f, -5.0f, 7.0f);
        d.Recompute();
        const QStringList lines = ResultLines(d);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), "Gain (dBi): > 36,50");
        EXPECT_EQ(lines[1].toStdString(), Text(618).toStdString());
        EXPECT_TRUE(d.Btn_Keep->isEnabled());
    });
    QLocale::setDefault(previous);
}
