/*
 * Tests the Preferences dialog: language, 3D resolution and draw mode, 2D zero position, pop-up
 * hints, antenna folder and the averaging group. OK applies the choices to the main window and
 * globals without writing the profile. Cancel leaves everything unchanged, Save as Default writes
 * the profile without applying it, and Reset asks first, then restores defaults in the dialog
 * only. WithPreferences opens the dialog through its menu command and runs the checks from a
 * zero-delay timer, since the command returns only when the dialog closes. The fixture's asked
 * collects the texts of messages shown, and answers supplies the replies to questions.
 */
#include "../support/Unminimise.h"
#include "SettingsWindowFixture.h"

#include "antenna/Cp1252.h"
#include "graph/Tkwgant.h"
#include "platform/ProgramFolder.h"
#include "settings/AveragingGroup.h"
#include "settings/AveragingSettings.h"
#include "settings/Browse.h"
#include "settings/PopupHints.h"
#include "settings/Prefer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

// The Preferences dialog as its menu command shows it; act runs while it is
// open and must close it.
void WithPreferences(TFrm_Main& w, const std::function<void(TFrm_Prefer&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TFrm_Prefer*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // A check that already closed the dialog through OK or Cancel is left alone; otherwise
        // rejecting it ends the modal loop.
        if (dialog->isVisible())
            dialog->reject();
    });
    w.Mnu_Preferences->trigger();
}

// Asks a control for its tool tip as the mouse resting on it does.
bool ShowsToolTip(QWidget* control) {
    // Hiding any earlier tip first makes isVisible answer for this request alone.
    QToolTip::hideText();
    // A tool-tip event two pixels inside the control, with its global position, is what Qt sends
    // when the mouse rests there.
    QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &request);
    return QToolTip::isVisible();
}

} // namespace

TEST_F(SettingsWindowFixture, FrenchByOkChangesTheMainWindowAtOnceButNotTheRecentEntries) {
    TFrm_Main& w = Window();
    w.AddRecentFile("/d/horn.ant");
    WithPreferences(w, [](TFrm_Prefer& p) {
        EXPECT_EQ(p.windowTitle(), "Preferences");
        // List index i selects language offset 1000 * i: 1 French, 2 Spanish, 3 Italian, 4
        // Portuguese.
        Pick(p.Cmb_Langue, 1);
        // The dialog speaks the chosen language at once.
        EXPECT_EQ(p.windowTitle(), QString::fromUtf8("Préférences"));
        EXPECT_EQ(p.Btn_Cancel->text(), "Annuler");
        p.Btn_Ok->click();
    });
    EXPECT_EQ(LanguageOffset, 1000);
    EXPECT_EQ(w.Mnu_File->title(), "&Fichier");
    EXPECT_EQ(w.Mnu_Preferences->text(), QString::fromUtf8("&Préférences..."));
    EXPECT_EQ(w.Mnu_Color2->text(), "Changer la couleur...");
    EXPECT_EQ(w.SBtn_Open->toolTip(), "Ouvrir");
    EXPECT_EQ(w.GrpDataFiles->title(), QString::fromUtf8("Fichiers de données"));
    EXPECT_EQ(w.Lab_Cur_Col3->text(), QString::fromUtf8("Écart (°)"));
    EXPECT_EQ(w.Lab_Ant_Col[2][3]->toolTip(), QString::fromUtf8("Ouverture à mi-puissance"));
    // The recent entry keeps its "&1" caption; only the translated texts change.
    EXPECT_EQ(w.File00->text(), "&1 /d/horn.ant");
    // The help file name is the language's text 123 resolved in the program folder.
    EXPECT_EQ(w.HelpFile, ProgramFile("AAHelp1.HLP"));
}

TEST_F(SettingsWindowFixture, WithTheCursorButtonDownTheCursorHeadingsFollowTheLanguage) {
    TFrm_Main& w = Window();
    w.SBtn_Cursor->setChecked(true);
    WithPreferences(w, [](TFrm_Prefer& p) {
        Pick(p.Cmb_Langue, 2);
        p.Btn_Ok->click();
    });
    // With the cursor button down, the column headings show cursor values, in the chosen language.
    EXPECT_EQ(w.Lab_Ant_Col[1][1]->text(), "Curs1 (dB)");
    EXPECT_EQ(w.Lab_Ant_Col[1][3]->text(), "MSL (dB)");
    EXPECT_EQ(w.Lab_Ant_Col[1][1]->toolTip(), "Valor del cursor 1 respecto al MSL");
    EXPECT_EQ(w.Lab_Ant_Col[2][3]->toolTip(), QString::fromUtf8("Nivel máximo de la señal"));
}

TEST_F(SettingsWindowFixture, ItalianGivesItsHelpFileAndCancelLeavesEverythingAsItWas) {
    TFrm_Main& w = Window();
    WithPreferences(w, [](TFrm_Prefer& p) {
        Pick(p.Cmb_Langue, 1);
        // Picking a language renames the dialog's own labels even before OK.
        EXPECT_EQ(p.Lab_Language->text(), "Langue");
        p.Btn_Cancel->click();
    });
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(w.Mnu_File->title(), "&File");
    EXPECT_EQ(w.HelpFile, ProgramFile("AAHelp0.HLP"));

    WithPreferences(w, [](TFrm_Prefer& p) {
        EXPECT_EQ(p.windowTitle(), "Preferences");
        Pick(p.Cmb_Langue, 3);
        p.Btn_Ok->click();
    });
    // Italian's help file is AAHelpI.HLP, not AAHelp3.HLP, which is why the name comes from the
    // language table and not from the offset.
    EXPECT_EQ(w.HelpFile, ProgramFile("AAHelpI.HLP"));
}

TEST_F(SettingsWindowFixture, OkAppliesGraphSettingsHintsAndFolder) {
    TFrm_Main& w = Window();
    QTemporaryDir folder;
    WithPreferences(w, [&folder](TFrm_Prefer& p) {
        // Defaults: resolution index 1, surface drawing, zero position index 3 and hints on.
        EXPECT_EQ(p.Cmb_3DRes->currentIndex(), 1);
        EXPECT_TRUE(p.Opt_3DSurf->isChecked());
        EXPECT_EQ(p.Cmb_Zero->currentIndex(), 3);
        EXPECT_TRUE(p.Chk_Popup->isChecked());
        p.Cmb_3DRes->setCurrentIndex(2);
        p.Opt_3DLine->setChecked(true);
        p.Cmb_Zero->setCurrentIndex(1);
        p.Chk_Popup->setChecked(false);
        p.Txt_AntFile->setText(folder.path());
        p.Btn_Ok->click();
    });
    // Resolution index 2 gives a 3D step of 20; index 1 gives 10 and index 0 gives 5, as the later
    // tests show.
    EXPECT_EQ(w.GraphAnt1->Step3D, 20);
    EXPECT_EQ(w.GraphAnt1->DrawMode3D, 1);
    // Zero index 1 is the right side and index 2 the bottom.
    EXPECT_EQ(w.GraphAnt1->ZeroAt(), cRight);
    EXPECT_FALSE(ApplicationShowsHints());
    // With hints off the application shows no tool tip even though the button still has its tip
    // text.
    EXPECT_FALSE(ShowsToolTip(w.SBtn_Open));
    EXPECT_EQ(Param.AntennaDir, folder.path());
    // OK sets both folders from the edit.
    EXPECT_EQ(Param.BrowseDir, folder.path());
    // Nothing was written.
    EXPECT_FALSE(IniBytes().contains("PREFERENCES"));

    // The next show reads the settings back; an empty folder empties AntennaDir
    // and leaves BrowseDir.
    WithPreferences(w, [](TFrm_Prefer& p) {
        // The dialog reads its controls back from the applied state, not from the profile, which
        // OK never wrote.
        EXPECT_EQ(p.Cmb_3DRes->currentIndex(), 2);
        EXPECT_TRUE(p.Opt_3DLine->isChecked());
        EXPECT_EQ(p.Cmb_Zero->currentIndex(), 1);
        EXPECT_FALSE(p.Chk_Popup->isChecked());
        p.Txt_AntFile->clear();
        p.Chk_Popup->setChecked(true);
        p.Btn_Ok->click();
    });
    // An empty edit is accepted by OK and clears only AntennaDir.
    EXPECT_TRUE(Param.AntennaDir.isEmpty());
    EXPECT_EQ(Param.BrowseDir, folder.path());
    EXPECT_TRUE(ApplicationShowsHints());
    EXPECT_TRUE(ShowsToolTip(w.SBtn_Open));
}

TEST_F(SettingsWindowFixture, AMissingFolderIsRefusedAndTheDialogStaysOpen) {
    TFrm_Main& w = Window();
    const QString before = Param.AntennaDir;
    WithPreferences(w, [this](TFrm_Prefer& p) {
        Pick(p.Cmb_Langue, 4);
        p.Txt_AntFile->setText("/no/such/folder");
        asked.clear();
        p.Btn_Ok->click();
        // The language of the list is taken before the folder is checked.
        EXPECT_EQ(asked, std::vector<QString>({QString::fromUtf8("Caminho não encontrado.")}));
        EXPECT_TRUE(p.isVisible());
        // The refused path is selected in the edit so that it can be typed over.
        EXPECT_EQ(p.Txt_AntFile->selectedText(), "/no/such/folder");
        // Save as Default refuses it the same way and writes nothing.
        p.Btn_Save->click();
        // One message per refusal: one from OK and one from Save as Default.
        EXPECT_EQ(asked.size(), 2u);
        EXPECT_TRUE(IniBytes().isEmpty() || !IniBytes().contains("GENERAL"));
    });
    // The language was already taken; the window's texts were not refreshed.
    EXPECT_EQ(LanguageOffset, 4000);
    EXPECT_EQ(w.Mnu_File->title(), "&File");
    EXPECT_EQ(Param.AntennaDir, before);
}

TEST_F(SettingsWindowFixture, SaveAsDefaultWritesEveryKeyWithoutApplyingThem) {
    TFrm_Main& w = Window();
    // The root folder keeps its one separator.
    WithPreferences(w, [](TFrm_Prefer& p) {
        // "/" is saved as it stands; only a trailing separator after a longer path is removed, as
        // the next save shows.
        p.Txt_AntFile->setText("/");
        p.Btn_Save->click();
    });
    EXPECT_TRUE(IniBytes().contains("Antenna Files=/\r\n"));

    QTemporaryDir folder;
    WithPreferences(w, [&folder](TFrm_Prefer& p) {
        Pick(p.Cmb_Langue, 4);
        p.Chk_Popup->setChecked(false);
        p.Cmb_3DRes->setCurrentIndex(0);
        p.Opt_3DLine->setChecked(true);
        p.Cmb_Zero->setCurrentIndex(2);
        p.Grp_Averaging->Spn_Revolutions->setValue(10);
        p.Grp_Averaging->Cmb_SpreadBand->setCurrentIndex(1);
        p.Txt_AntFile->setText(folder.path() + "/");
        // Save as Default keeps the dialog open and shows the trimmed folder in the edit.
        p.Btn_Save->click();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.Txt_AntFile->text(), folder.path());
    });
    EXPECT_EQ(IniBytes().mid(IniBytes().indexOf("[GENERAL]")),
              "[GENERAL]\r\nAntenna Files=" + folder.path().toLocal8Bit() +
                  "\r\n[PREFERENCES]\r\nLanguage=Portugu\xE8s\r\nPopup help=Inactive\r\n"
                  "3D Resolution=High\r\n3D DrawMode=Lines\r\n2D Zero Position=Bottom\r\n"
                  "Revolutions per acquisition=10\r\nSpread Band=Mean-Sd\r\n");
    // Nothing saved was applied: language, revolutions, band, step and hints all keep their
    // running values; a step of 10 matches resolution index 1.
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(RevolutionsPerAcquisition, 1);
    EXPECT_EQ(w.GraphAnt1->SpreadBand, TSpreadBand::MinMax);
    EXPECT_EQ(w.GraphAnt1->Step3D, 10);
    EXPECT_TRUE(ApplicationShowsHints());

    // Read back at the next start, "Popup help" is the "Popup Help" entry.
    window.reset();
    TFrm_Main& again = Window();
    EXPECT_EQ(LanguageOffset, 4000);
    EXPECT_FALSE(ApplicationShowsHints());
    EXPECT_EQ(again.GraphAnt1->Step3D, 5);
    EXPECT_EQ(again.GraphAnt1->DrawMode3D, 1);
    EXPECT_EQ(again.GraphAnt1->ZeroAt(), cBottom);
    EXPECT_EQ(RevolutionsPerAcquisition, 10);
    EXPECT_EQ(again.GraphAnt1->SpreadBand, TSpreadBand::MeanSd);
    EXPECT_EQ(again.Mnu_File->title(), "&Arquivo");
    // Hints are application-wide and outlive the window, so they are switched back on for the next
    // tests.
    SetApplicationShowHints(true);
}

// The averaging choices: OK applies them, Reset brings back one revolution
// and the lowest-to-highest band, and a stored count out of 1..20 reads as 1.
TEST_F(SettingsWindowFixture, RevolutionsAndBandAreAppliedByOkAndReset) {
    TFrm_Main& w = Window();
    WithPreferences(w, [](TFrm_Prefer& p) {
        EXPECT_EQ(p.Grp_Averaging->Spn_Revolutions->value(), 1) << "one revolution by default";
        EXPECT_EQ(p.Grp_Averaging->Cmb_SpreadBand->count(), 2);
        p.Grp_Averaging->Spn_Revolutions->setValue(25);
        // The spin box clamps to its maximum of 20.
        EXPECT_EQ(p.Grp_Averaging->Spn_Revolutions->value(), 20);
        p.Grp_Averaging->Cmb_SpreadBand->setCurrentIndex(1);
        p.Btn_Ok->click();
    });
    EXPECT_EQ(RevolutionsPerAcquisition, 20);
    EXPECT_EQ(w.GraphAnt1->SpreadBand, TSpreadBand::MeanSd);
    // IDYES answers Reset's question about going back to defaults.
    answers = {IDYES};
    WithPreferences(w, [](TFrm_Prefer& p) {
        EXPECT_EQ(p.Grp_Averaging->Spn_Revolutions->value(), 20);
        p.Btn_Reset->click();
        EXPECT_EQ(p.Grp_Averaging->Spn_Revolutions->value(), 1);
        EXPECT_EQ(p.Grp_Averaging->Cmb_SpreadBand->currentIndex(), 0);
        p.Btn_Ok->click();
    });
    EXPECT_EQ(RevolutionsPerAcquisition, 1);
    EXPECT_EQ(w.GraphAnt1->SpreadBand, TSpreadBand::MinMax);
    for (const char* stored : {"0", "21", "2.5", "ten", "-3"})
        EXPECT_EQ(RevolutionsFromText(QString::fromLatin1(stored)), 1) << stored;
    EXPECT_EQ(RevolutionsFromText(QStringLiteral(" 7")), 7);
}

TEST_F(SettingsWindowFixture, ResetThenCancelChangesNothing) {
    TFrm_Main& w = Window();
    w.GraphAnt1->Step3D = 20;
    // Set before the dialog opens, so the dialog shows Spanish and its list starts at index 2.
    LanguageOffset = 2000;
    answers = {IDYES};
    WithPreferences(w, [](TFrm_Prefer& p) {
        EXPECT_EQ(p.Cmb_Langue->currentIndex(), 2);
        p.Btn_Reset->click();
        EXPECT_EQ(p.Cmb_Langue->currentIndex(), 0);
        EXPECT_EQ(p.Cmb_3DRes->currentIndex(), 1);
        // The dialog's texts stay in the language it was shown in.
        EXPECT_EQ(p.Btn_Cancel->text(), "Cancelar");
        p.Btn_Cancel->click();
    });
    // The question was asked in Spanish, the language the dialog was shown in.
    EXPECT_EQ(asked.back(), QString::fromUtf8("¿Seguro que desea volver a los valores "
                                              "predeterminados?"));
    EXPECT_EQ(LanguageOffset, 2000);
    EXPECT_EQ(w.GraphAnt1->Step3D, 20);
    // Cancel after Reset restores neither the language nor the step to their defaults, and writes
    // nothing.
    EXPECT_FALSE(IniBytes().contains("PREFERENCES"));
}

TEST_F(SettingsWindowFixture, BrowsePutsTheChosenFolderInFullIntoTheEdit) {
    TFrm_Main& w = Window();
    QTemporaryDir root;
    const QString deep = root.path() + "/a-rather-long-folder-name/another-long-folder-name/"
                                       "and-yet-another-folder-name-to-make-it-wide";
    ASSERT_TRUE(QDir().mkpath(deep));
    Param.AntennaDir = root.path();
    WithPreferences(w, [&](TFrm_Prefer& p) {
        TFrm_Browse& browse = *p.Frm_Browse;
        // Browse runs modally inside the click below, so its checks are queued on a further
        // zero-delay timer.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(browse.Directory(), root.path());
            EXPECT_EQ(browse.windowTitle(), "Browse");
            // The subfolder is listed under the chosen folder; opening it moves there.
            QList<QListWidgetItem*> found =
                browse.DirList->findItems("a-rather-long-folder-name", Qt::MatchEndsWith);
            ASSERT_EQ(found.size(), 1);
            // Activating a listed subfolder moves the browser into it.
            emit browse.DirList->itemActivated(found[0]);
            EXPECT_EQ(browse.Directory(), root.path() + "/a-rather-long-folder-name");
            browse.SetDirectory(deep);
            // The label shows a shortened form of a long folder; the edit below still gets the
            // full path.
            EXPECT_LT(browse.Lab_Directory->text().size(), deep.size());
            browse.Btn_Ok->click();
        });
        p.Btn_Browse->click();
        EXPECT_TRUE(browse.Answer);
        EXPECT_EQ(p.Txt_AntFile->text(), deep);

        // Cancel sets Answer false and leaves the edit's text as typed.
        QTimer::singleShot(0, [&] { browse.Btn_Cancel->click(); });
        p.Txt_AntFile->setText("kept");
        p.Btn_Browse->click();
        EXPECT_FALSE(browse.Answer);
        EXPECT_EQ(p.Txt_AntFile->text(), "kept");
        p.Btn_Cancel->click();
    });
}

TEST_F(SettingsWindowFixture, OkPlacesTheOffsetMarkerAgainForTheNewZeroPosition) {
    TFrm_Main& w = Window();
    w.Acquisition.ShownPosition = 30;
    w.Acquisition.Offset = 60;
    // The marker stands at the shown position plus the offset, 30 + 60 = 90 degrees.
    w.GraphAnt1->SetMarker(90.0f);
    const QPoint before(w.GraphAnt1->MarkerX, w.GraphAnt1->MarkerY);
    WithPreferences(w, [](TFrm_Prefer& p) {
        // Zero index 1 puts zero on the right, so the same angle maps to a new point.
        p.Cmb_Zero->setCurrentIndex(1); // zero on the right: the marker turns a quarter
        p.Btn_Ok->click();
    });
    EXPECT_TRUE(w.GraphAnt1->MarkerShown);
    const QPoint after(w.GraphAnt1->MarkerX, w.GraphAnt1->MarkerY);
    EXPECT_NE(after, before);
    w.GraphAnt1->SetMarker(90.0f);
    // Setting 90 degrees again lands where OK left the marker, so OK placed it at 90 for the new
    // zero position.
    EXPECT_EQ(QPoint(w.GraphAnt1->MarkerX, w.GraphAnt1->MarkerY), after)
        << "the marker stands at the shown position plus the offset";
}

TEST_F(SettingsWindowFixture, UnminimisingTheDialogsKeepsWhatTheUserChanged) {
    TFrm_Main& w = Window();
    QTemporaryDir elsewhere;
    Param.AntennaDir = programFolder.path();

    // The dialog is built and shown directly here, not through the menu command, so it stays open
    // while the test runs.
    TFrm_Prefer prefer(w, &w);
    prefer.show();
    Pick(prefer.Cmb_Langue, 2);
    prefer.Txt_AntFile->setText("typed");
    // Controls changed by the user survive minimising and restoring without being reloaded from
    // settings.
    MinimiseAndRestore(prefer);
    EXPECT_EQ(prefer.Cmb_Langue->currentIndex(), 2);
    EXPECT_EQ(prefer.Txt_AntFile->text(), "typed");

    TFrm_Browse& browse = *prefer.Frm_Browse;
    browse.show();
    browse.SetDirectory(elsewhere.path());
    MinimiseAndRestore(browse);
    EXPECT_EQ(browse.Directory(), elsewhere.path());
}
