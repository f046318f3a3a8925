/*
 * Tests drive the antenna-information dialog TFrm_Inf directly, without its own event loop: each
 * test writes an Ant_Typ.Txt catalogue into the program folder if it needs one, then builds and
 * shows the dialog through Shown, and reads back the type list, the description memo and the main
 * window's slots. The catalogue must be written before Shown, because the tests expect the dialog
 * to list it as soon as it is shown. They check type lookup by interface language and letter case,
 * what OK and Cancel write to the slots and their Modified flags, the stricter mode 1, and the
 * plane panels of E/H and phased-array folders.
 */
#include "../main/MainWindowFixture.h"
#include "main/Inf.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Two entries: a horn known in English and French with all four descriptive
// keys, and an entry whose only descriptive key is its polarization.
const char* const TwoEntryCatalogue = "[General]\r\n"
                                      "Number of Antenna=2\r\n"
                                      "[1]\r\n"
                                      "Type English=Horn\r\n"
                                      "Type French=Cornet\r\n"
                                      "Model Number=H-1\r\n"
                                      "Operating Frequency=10 GHz\r\n"
                                      "Polarization=Linear\r\n"
                                      "Connector type=SMA\r\n"
                                      "[2]\r\n"
                                      "Type English=Wire\r\n"
                                      "Polarization=Linear\r\n";

class InfDialogTest : public MainWindowFixture {
protected:
    // One test sets LanguageOffset to 1000 for the French texts; putting it back to 0 before the
    // base teardown keeps that choice from reaching later tests.
    void TearDown() override {
        LanguageOffset = 0;
        MainWindowFixture::TearDown();
    }

    void WriteCatalogue(const char* text) {
        QFile file(programFolder.filePath(QStringLiteral("Ant_Typ.Txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The dialog shown without its own event loop, so the test drives it.
    TFrm_Inf& Shown(int mode) {
        // Mode is set before show() because the dialog applies it when shown: with mode 1 the
        // Cancel button is hidden, OK is centred and the selected folder's tab is open.
        dialog = new TFrm_Inf(Window());
        dialog->Mode = mode;
        dialog->show();
        return *dialog;
    }

    // Every item is read in order, so tests compare the exact listing, including an empty name for
    // an entry that has no name in the current language.
    QStringList TypeList() const {
        QStringList names;
        for (int i = 0; i < dialog->Cmb_Type->count(); ++i)
            names << dialog->Cmb_Type->itemText(i);
        return names;
    }

    // The last dialog made by Shown; only the test that loops over catalogues deletes it, before
    // making the next one.
    TFrm_Inf* dialog = nullptr;
};

TEST_F(InfDialogTest, ChoosingAKnownTypeDescribesItAndAnUnknownTypeClearsTheDescription) {
    WriteCatalogue(TwoEntryCatalogue);
    TFrm_Inf& inf = Shown(0);
    EXPECT_EQ(TypeList(), QStringList({"Horn", "Wire"}));

    inf.Cmb_Type->setCurrentIndex(0);
    // Only keys present in the entry are listed, each as its label text followed by the value, so
    // the second entry, with polarization alone, gives a one-line description.
    EXPECT_EQ(inf.Memo_Desc->toPlainText(), Text(165) + "H-1\n" + Text(167) + "10 GHz\n" +
                                                Text(360) + "Linear\n" + Text(361) + "SMA\n");
    inf.Cmb_Type->setCurrentIndex(1);
    inf.Btn_OkClick();
    EXPECT_EQ(Window().Slots[2]->AntennaType, "Wire");
    // The slot keeps the description with CR LF line ends, while the memo shows plain LF.
    EXPECT_EQ(Window().Slots[2]->Description, "Polarization : \t\tLinear\r\n");

    // After OK hides the dialog, show() makes it usable again for typed lookups.
    inf.show();
    inf.Cmb_Type->setEditText("wIRE");
    EXPECT_EQ(inf.Memo_Desc->toPlainText(), "Polarization : \t\tLinear\n")
        << "types match whatever their letter case";
    inf.Cmb_Type->setEditText("Dish");
    EXPECT_TRUE(inf.Memo_Desc->toPlainText().isEmpty());
}

// Window() is built first, while the offset is still 0; only the dialog is made with offset 1000.
TEST_F(InfDialogTest, FrenchInterfaceListsFrenchNamesAndNoLongerMatchesEnglishTypes) {
    WriteCatalogue(TwoEntryCatalogue);
    Window();
    LanguageOffset = 1000;
    TFrm_Inf& inf = Shown(0);
    // The second entry has no Type French key, so it is listed as an empty name, and an English
    // name typed in finds nothing.
    EXPECT_EQ(TypeList(), QStringList({"Cornet", ""}));
    inf.Cmb_Type->setEditText("Horn");
    EXPECT_TRUE(inf.Memo_Desc->toPlainText().isEmpty());
    inf.Cmb_Type->setEditText("cornet");
    EXPECT_TRUE(inf.Memo_Desc->toPlainText().startsWith(TextAt(1000, 165) + "H-1"));
}

TEST_F(InfDialogTest, WithoutACatalogueTypedTypesAreKeptAndTheDescriptionIsCleared) {
    for (const char* catalogue :
         {static_cast<const char*>(nullptr), "[GENERAL]\r\nNumber of Antenna=0\r\n"}) {
        if (catalogue)
            WriteCatalogue(catalogue);
        SCOPED_TRACE(catalogue ? "empty catalogue" : "no catalogue");
        Window().Slots[2]->AntennaType.clear();
        Window().Slots[2]->Description = "old\r\ntext";
        TFrm_Inf& inf = Shown(0);
        EXPECT_EQ(inf.Cmb_Type->count(), 0);
        // The memo starts from the slot's stored description, CR LF turned into LF; only typing a
        // type replaces it.
        EXPECT_EQ(inf.Memo_Desc->toPlainText(), "old\ntext") << "filling never recomputes";
        inf.Cmb_Type->setEditText("Patch");
        EXPECT_TRUE(inf.Memo_Desc->toPlainText().isEmpty());
        inf.Btn_OkClick();
        EXPECT_EQ(Window().Slots[2]->AntennaType, "Patch");
        EXPECT_TRUE(Window().Slots[2]->Description.isEmpty());
        // Deleted each round so the next Shown builds a fresh dialog that reads the newly written
        // catalogue.
        delete dialog;
    }
}

TEST_F(InfDialogTest, OnlyTheEditedFolderIsMarkedModifiedAndCancelWritesNothing) {
    TFrm_Main& w = Window();
    TFrm_Inf& inf = Shown(0);
    // Tab i edits slot i + 2, so tab 1 is slot 3; switching tabs before and after the edit checks
    // that leaving a tab alone marks nothing modified.
    for (int tab : {3, 5, 0, 1})
        inf.TabAnt->setCurrentIndex(tab);
    inf.Txt_Author->setText("Ann");
    inf.Memo_Comments->setPlainText("first\nsecond");
    inf.TabAnt->setCurrentIndex(4);
    inf.Btn_CancelClick();
    EXPECT_EQ(inf.Result, 2);
    for (int slot = 1; slot <= SlotCount; ++slot)
        EXPECT_FALSE(w.Slots[slot]->Modified) << slot;
    EXPECT_TRUE(w.Slots[3]->Author.isEmpty());

    // Showing again reloads the fields from the slots, so an edit made before Cancel does not come
    // back.
    inf.show();
    inf.TabAnt->setCurrentIndex(1);
    EXPECT_TRUE(inf.Txt_Author->text().isEmpty()) << "a cancelled edit is gone";
    inf.Txt_Author->setText("Ann");
    inf.Memo_Comments->setPlainText("first\nsecond");
    inf.TabAnt->setCurrentIndex(2);
    inf.Btn_OkClick();
    EXPECT_EQ(inf.Result, 1);
    EXPECT_FALSE(inf.isVisible());
    for (int slot = 1; slot <= SlotCount; ++slot)
        EXPECT_EQ(w.Slots[slot]->Modified, slot == 3) << slot;
    EXPECT_EQ(w.Slots[3]->Author, "Ann");
    // Comments, like descriptions, are stored with CR LF line ends.
    EXPECT_EQ(w.Slots[3]->Comments, "first\r\nsecond");
}

TEST_F(InfDialogTest, ASpontaneousShowKeepsTheEditsInProgress) {
    TFrm_Inf& inf = Shown(0);
    inf.TabAnt->setCurrentIndex(1);
    inf.Txt_Author->setText("Ann");
    QShowEvent again;
    QSpontaneKeyEvent::setSpontaneous(&again);
    QApplication::instance()->notify(&inf, &again); // sendEvent would clear the flag
    EXPECT_EQ(inf.Txt_Author->text(), "Ann") << "un-minimising is no new opening";
    EXPECT_EQ(inf.TabAnt->currentIndex(), 1);
}

TEST_F(InfDialogTest, AfterAStoreATypeMustBeEnteredAndCancelIsNotOffered) {
    TFrm_Main& w = Window();
    w.SelectedSlot = 4;
    TFrm_Inf& inf = Shown(1);
    EXPECT_FALSE(inf.Btn_Cancel->isVisible());
    // Centred OK: its x is the rounded half of the dialog width less the button width.
    EXPECT_EQ(inf.Btn_Ok->x(), qRound((inf.width() - inf.Btn_Ok->width()) / 2.0));
    EXPECT_EQ(inf.TabAnt->currentIndex(), 2);
    EXPECT_EQ(inf.TabAnt->tabText(2), "anten3.ant");

    inf.Txt_Author->setText("Ann");
    inf.Btn_OkClick();
    // asked records each message shown; OK without a type in mode 1 shows text 251 and leaves the
    // dialog open and the slot unchanged.
    ASSERT_EQ(asked, std::vector<QString>{Text(251)});
    EXPECT_TRUE(inf.isVisible());
    EXPECT_FALSE(w.Slots[4]->Modified);

    inf.Cmb_Type->setEditText("Dish");
    inf.Btn_OkClick();
    EXPECT_FALSE(inf.isVisible());
    EXPECT_EQ(w.Slots[4]->AntennaType, "Dish");
    EXPECT_EQ(w.Slots[4]->Author, "Ann");
    EXPECT_TRUE(w.Slots[4]->Modified);
}

TEST_F(InfDialogTest, PhasedArrayTabsShowEightPlanesAndEHFoldersTwo) {
    TFrm_Main& w = Window();
    w.Slots[6]->Plans[8].DateTime = "1/2/03 4:05:06";
    w.Slots[6]->Plans[8].Attenuation = 2.5f;
    w.Slots[2]->Plans[2].Attenuation = 10.0f;
    TFrm_Inf& inf = Shown(0);
    // In mode 0 both buttons show, OK 140 pixels left of Cancel.
    EXPECT_EQ(inf.Btn_Cancel->x() - inf.Btn_Ok->x(), 140);

    inf.TabAnt->setCurrentIndex(4);
    // Tab 4 is slot 6, a phased-array folder: eight rows labelled 1 to 8, and the group box grows
    // to hold row 8 with at least 8 pixels below it.
    EXPECT_TRUE(inf.Pan_Date[8]->isVisible());
    EXPECT_EQ(inf.Pan_Date[8]->text(), "1/2/03 4:05:06");
    EXPECT_EQ(inf.Pan_Att[8]->text(), "2.5");
    EXPECT_EQ(inf.Lab_DateRow[1]->text(), "1");
    EXPECT_GE(inf.Grp_Date->height(), inf.Pan_Date[8]->geometry().bottom() + 8);

    // Tab 0 is slot 2, an E/H folder: two rows labelled E and H, the rest hidden and the group box
    // shorter than row 3; an attenuation of 10 shows without decimals.
    inf.TabAnt->setCurrentIndex(0);
    EXPECT_FALSE(inf.Pan_Date[3]->isVisible());
    EXPECT_FALSE(inf.Pan_Att[8]->isVisible());
    EXPECT_EQ(inf.Lab_AttRow[1]->text(), "E");
    EXPECT_EQ(inf.Lab_AttRow[2]->text(), "H");
    EXPECT_EQ(inf.Pan_Att[2]->text(), "10");
    EXPECT_LT(inf.Grp_Attenu->height(), inf.Pan_Att[3]->geometry().bottom());
    // Looking at the planes' dates and attenuations does not mark the folder modified.
    EXPECT_FALSE(w.Slots[2]->Modified);
}

} // namespace
