/*
 * Tests the page setup dialog, which each test opens from the main window's page-setup menu entry
 * through WithDialog and then reads back from the global PageSettings. They check the English
 * captions and start values on a first showing, and that OK stores every field. They check that
 * Cancel, Escape or the close box after edits stores nothing, and that steps which are not whole
 * numbers above zero are refused with one recorded message while the dialog stays open. The last
 * tests check the forty-character title limit and that no caption of the page setup or
 * print-cancel dialog is clipped in any language offset.
 */
#include "../support/TextFit.h"
#include "PrintFixture.h"

#include "graph/Tkwgant.h"
#include "print/Cancprn.h"
#include "print/Pageset.h"
#include "print/PrintDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

using PageSetup = PrintFixture;

TEST_F(PageSetup, FirstShowHasTheStartValuesInEnglish) {
    TFrm_Main& w = Window();
    WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
        EXPECT_EQ(d.windowTitle(), "Page Setup");
        EXPECT_EQ(d.Grp_General->title(), "General");
        EXPECT_EQ(d.Lab_Titre->text(), "Print Title");
        EXPECT_EQ(d.Chk_Date->text(), "Print Date");
        EXPECT_EQ(d.Chk_Time->text(), "Print Time");
        EXPECT_EQ(d.Chk_Color->text(), "Color Printing");
        EXPECT_EQ(d.Grp_2DScales->title(), "Printed 2D Graph Scales");
        EXPECT_EQ(d.Lab_dB->text(), "dB / div.");
        EXPECT_EQ(d.Lab_Degree->text(), "Degrees / div.");
        EXPECT_EQ(d.Btn_OK->text(), "OK");
        EXPECT_EQ(d.Btn_Cancel->text(), "Cancel");
        EXPECT_EQ(d.Btn_Print->text(), "&Print...");
        EXPECT_FALSE(d.Btn_Print->isVisible());
        // The designed size and a line for "Include pattern figures".
        EXPECT_EQ(d.size(), QSize(362, 283 + 24));
        EXPECT_TRUE(d.Btn_OK->isDefault());
        EXPECT_EQ(d.focusWidget(), d.Btn_OK);

        EXPECT_EQ(d.Memo_Titre->toPlainText(), "");
        EXPECT_TRUE(d.Chk_Date->isChecked());
        EXPECT_TRUE(d.Chk_Time->isChecked());
        EXPECT_FALSE(d.Chk_Color->isChecked());
        EXPECT_EQ(d.Cmb_dBDiv->currentText(), "1");
        EXPECT_EQ(d.Cmb_DegDiv->currentText(), "5");
        EXPECT_TRUE(d.Cmb_dBDiv->isEditable());
        // The dB list stays editable with only two entries, so a typed step such as 2 is accepted;
        // the degree list's fourth entry is 30.
        EXPECT_EQ(d.Cmb_dBDiv->count(), 2);
        EXPECT_EQ(d.Cmb_DegDiv->itemText(3), "30");
    });
}

TEST_F(PageSetup, OkTakesEveryFieldAndAnyWholeStepCancelKeepsTheOldValues) {
    TFrm_Main& w = Window();
    WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
        d.Memo_Titre->setPlainText("Lab 3\nHorn");
        d.Chk_Date->setChecked(false);
        d.Chk_Color->setChecked(true);
        d.Cmb_dBDiv->setEditText("2");
        d.Cmb_DegDiv->setEditText("45");
        d.Btn_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(PageSettings.PrintTitle, "Lab 3\nHorn");
    // Check boxes are stored as 0 or 1; the time box was never unchecked, so it stays 1.
    EXPECT_EQ(PageSettings.PrintDate, 0);
    EXPECT_EQ(PageSettings.PrintTime, 1);
    EXPECT_EQ(PageSettings.PrintColor, 1);
    EXPECT_EQ(PageSettings.PrintDbPerDiv, 2);
    EXPECT_EQ(PageSettings.PrintDegPerDiv, 45);

    // Cancel, Escape and the close box after edits change nothing.
    const std::function<void(TFrm_PageSet&)> leave[] = {
        [](TFrm_PageSet& d) { d.Btn_Cancel->click(); },
        [](TFrm_PageSet& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TFrm_PageSet& d) { d.close(); },
    };
    // Each way edits and then leaves; the next opening must show the values the first OK stored,
    // not the abandoned edits.
    for (const auto& way : leave) {
        WithDialog<TFrm_PageSet>(w.Mnu_PSet, [&](TFrm_PageSet& d) {
            d.Memo_Titre->setPlainText("changed");
            d.Chk_Time->setChecked(false);
            d.Cmb_dBDiv->setEditText("5");
            way(d);
            EXPECT_FALSE(d.isVisible());
        });
        WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
            EXPECT_EQ(d.Memo_Titre->toPlainText(), "Lab 3\nHorn");
            EXPECT_TRUE(d.Chk_Time->isChecked());
            EXPECT_FALSE(d.Chk_Date->isChecked());
            EXPECT_EQ(d.Cmb_dBDiv->currentText(), "2");
            EXPECT_EQ(d.Cmb_DegDiv->currentText(), "45");
        });
    }
    // After all three ways the stored settings are still those of the first OK.
    EXPECT_EQ(PageSettings.PrintTitle, "Lab 3\nHorn");
    EXPECT_EQ(PageSettings.PrintTime, 1);
    EXPECT_EQ(PageSettings.PrintDbPerDiv, 2);
}

TEST_F(PageSetup, AStepThatIsNoWholeNumberAboveZeroIsRefusedAndCancelKeepsEverything) {
    TFrm_Main& w = Window();
    // When both steps are bad only the dB text is named, as in the last case, so exactly one
    // message is expected per OK.
    const struct {
        const char* db;
        const char* degrees;
        const char* refused;
    } cases[] = {
        {"abc", "30", "abc"}, {"", "30", ""},      {"2.5", "30", "2.5"},
        {"0", "30", "0"},     {"-5", "30", "-5"},  {"5", "x", "x"},
        {"5", "0", "0"},      {"5", "-30", "-30"}, {"x", "y", "x"},
    };
    for (const auto& c : cases) {
        // Resetting the settings and the message list gives every case the same start values and a
        // count of messages from zero.
        PageSettings = TPageSettings{};
        asked.clear();
        WithDialog<TFrm_PageSet>(w.Mnu_PSet, [&](TFrm_PageSet& d) {
            d.Memo_Titre->setPlainText("not taken");
            d.Chk_Date->setChecked(false);
            d.Chk_Color->setChecked(true);
            d.Cmb_dBDiv->setEditText(c.db);
            d.Cmb_DegDiv->setEditText(c.degrees);
            d.Btn_OK->click();
            // A refused OK leaves the dialog open, so the Cancel below still reaches it.
            EXPECT_TRUE(d.isVisible()) << c.db << " " << c.degrees;
            ASSERT_EQ(asked.size(), 1u) << c.db << " " << c.degrees;
            EXPECT_EQ(asked[0], QStringLiteral("'%1' is not a valid integer value").arg(c.refused));
            d.Btn_Cancel->click();
        });
        // The refusal stored nothing, so the Cancel leaves every field as it was.
        EXPECT_EQ(PageSettings.PrintTitle, "") << c.db << " " << c.degrees;
        EXPECT_EQ(PageSettings.PrintDate, 1) << c.db << " " << c.degrees;
        EXPECT_EQ(PageSettings.PrintColor, 0) << c.db << " " << c.degrees;
        EXPECT_EQ(PageSettings.PrintDbPerDiv, 1) << c.db << " " << c.degrees;
        EXPECT_EQ(PageSettings.PrintDegPerDiv, 5) << c.db << " " << c.degrees;
    }
}

TEST_F(PageSetup, TheTitleHoldsAtMostFortyCharacters) {
    TFrm_Main& w = Window();
    WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
        d.Memo_Titre->setFocus();
        // Typed keys and text set directly are both cut to forty characters.
        QTest::keyClicks(d.Memo_Titre, QString(45, QLatin1Char('a')));
        EXPECT_EQ(d.Memo_Titre->toPlainText(), QString(40, QLatin1Char('a')));
        d.Memo_Titre->setPlainText(QString(50, QLatin1Char('b')));
        EXPECT_EQ(d.Memo_Titre->toPlainText().size(), 40);
        d.Btn_OK->click();
    });
    // What OK stores is the shortened text.
    EXPECT_EQ(PageSettings.PrintTitle, QString(40, QLatin1Char('b')));
}

TEST_F(PageSetup, EveryCaptionOfThePrintDialogsFitsInEveryLanguage) {
    // Captions are measured at 96 dots per inch; Clipped returns one entry per caption that does
    // not fit, so an empty join means all fit.
    const Measure measure(96);
    TGraphAnt graph;
    TPrintDocument document;
    // Both dialogs are built after LanguageOffset is set, for each of the offsets 0 to 4000 in
    // steps of 1000.
    for (int offset = 0; offset <= 4000; offset += 1000) {
        LanguageOffset = offset;
        TFrm_PageSet pageSetup;
        TFrm_CancelPrn cancel(document, graph);
        for (QDialog* dialog :
             {static_cast<QDialog*>(&pageSetup), static_cast<QDialog*>(&cancel)}) {
            dialog->show();
            // Events are processed so the shown dialog is laid out before its captions are
            // measured.
            QCoreApplication::processEvents();
            EXPECT_EQ(Clipped(*dialog, measure).join('\n').toStdString(), "")
                << dialog->objectName().toStdString() << ", language " << offset;
        }
    }
}
