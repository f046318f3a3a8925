/*
 * Checks the main window's file commands, the Store and summary info dialogs, and the date text
 * Store writes. Through AnsweredDialogsFixture, each file dialog takes its name from chosen and is
 * recorded in requests. The message boxes take their replies from answers and leave their texts in
 * asked. A command that opens a modal dialog blocks until the dialog closes, so ModalAnswerer
 * answers those dialogs from timers while the command runs.
 */
#include "AnsweredDialogsFixture.h"
#include "antenna/AntennaFile.h"
#include "antenna/PlaneSpread.h"
#include "main/Inf.h"
#include "main/OpenAntennaFile.h"
#include "main/Store.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

class FileCommandsTest : public AnsweredDialogsFixture {
protected:
    QString InFolder(const QString& name) const { return programFolder.filePath(name); }

    // A modified folder whose file has been named and saved once before.
    void NamedAndModified(int slot, const QString& fileName) {
        // Only the fields are set, so no file exists at fileName yet. With Untitled false, a save
        // writes there without asking for a name.
        TAntenna* antenna = Window().Slots[slot];
        antenna->FileName = fileName;
        antenna->Untitled = false;
        antenna->Modified = true;
    }
};

TEST_F(FileCommandsTest, SaveAllSavesTheModifiedFoldersAndKeepsTheSelection) {
    TFrm_Main& w = Window();
    // Slot 2 is saved under its name. Slot 5, never named, goes through a dialog that proposes
    // Anten4.ant and gets fourth.ant. Selecting slot 3 shows that saving the others does not move
    // the selection.
    NamedAndModified(2, InFolder("first.ant"));
    w.Slots[5]->Modified = true;
    chosen = {InFolder("fourth.ant")};
    w.SelectedSlot = 3;

    w.Mnu_SaveAll->trigger();

    EXPECT_EQ(w.SelectedSlot, 3);
    ASSERT_EQ(requests.size(), 1u) << "only the folder never named asks for a name";
    EXPECT_EQ(requests[0].fileName, "Anten4.ant");
    for (const char* name : {"first.ant", "fourth.ant"})
        EXPECT_TRUE(QFileInfo::exists(InFolder(name))) << name;
    for (int slot = 2; slot <= SlotCount; ++slot)
        EXPECT_FALSE(w.Slots[slot]->Modified) << slot;
    EXPECT_TRUE(asked.empty());
}

TEST_F(FileCommandsTest, CloseAllAsksForEachModifiedFolderAndCancelKeepsOnlyThatOne) {
    TFrm_Main& w = Window();
    NamedAndModified(2, "/data/a.ant");
    NamedAndModified(4, "/data/b.ant");
    NamedAndModified(6, "/data/c.ant");
    w.Slots[3]->FileName = "/data/unchanged.ant";
    w.Slots[3]->Untitled = false;
    w.SelectedSlot = 6;
    // The replies go to slots 2, 4 and 6 in that order. No closes 2 unsaved, Cancel keeps 4 as it
    // is, and No closes 6. Slot 3, unchanged, closes without a question.
    answers = {IDNO, IDCANCEL, IDNO};

    w.Mnu_CloseAll->trigger();

    // Each question is the file's bare name rather than its path, then \r and Text(257).
    const QString question = QLatin1Char('\r') + Text(257);
    EXPECT_EQ(asked,
              (std::vector<QString>{"a.ant" + question, "b.ant" + question, "c.ant" + question}));
    EXPECT_EQ(w.SelectedSlot, 6);
    EXPECT_EQ(w.Slots[4]->FileName, "/data/b.ant");
    EXPECT_TRUE(w.Slots[4]->Modified);
    // The closed slots, and slots 5 and 7 that held nothing, end with their default name, untitled
    // and unmodified.
    for (int slot : {2, 3, 5, 6, 7}) {
        EXPECT_EQ(w.Slots[slot]->FileName, DefaultAntennaFileName(slot)) << slot;
        EXPECT_TRUE(w.Slots[slot]->Untitled) << slot;
        EXPECT_FALSE(w.Slots[slot]->Modified) << slot;
    }
}

TEST_F(FileCommandsTest, CloseDoesNothingWhenTheSaveItAskedForDidNotHappen) {
    TFrm_Main& w = Window();
    w.Slots[2]->Modified = true;
    w.Slots[2]->AntennaType = "Horn";
    // Yes asks for a save. The untitled slot goes through Save As, whose dialog gets an empty
    // answer from the empty chosen queue, so nothing is saved and the close stops.
    answers = {IDYES};

    w.Mnu_Close->trigger();

    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(requests.size(), 1u) << "an untitled folder is saved through Save As";
    EXPECT_TRUE(w.Slots[2]->Modified);
    EXPECT_EQ(w.Slots[2]->AntennaType, "Horn");
}

TEST_F(FileCommandsTest, ExportWritesTextUnderTheNameBeforeTheFirstDotAndKeepsTheRecord) {
    TFrm_Main& w = Window();
    NamedAndModified(2, "/data/horn.test.ant");
    chosen = {InFolder("horn.txt")};

    w.Mnu_Export->trigger();

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].fileName, "horn.txt");
    EXPECT_EQ(requests[0].title, Text(403));
    EXPECT_TRUE(requests[0].filter.startsWith(Text(409) + u'|')) << "the exchange formats follow";
    EXPECT_EQ(requests[0].defaultSuffix, "txt");
    EXPECT_TRUE(QFileInfo::exists(InFolder("horn.txt")));
    EXPECT_EQ(w.Slots[2]->FileName, "/data/horn.test.ant");
    EXPECT_TRUE(w.Slots[2]->Modified);
    EXPECT_FALSE(w.Slots[2]->Untitled);
    // BrowseDir becomes the chosen file's folder, absolute and with native separators.
    EXPECT_EQ(Param.BrowseDir, QDir::toNativeSeparators(QDir(programFolder.path()).absolutePath()));

    // The subfolder "missing" does not exist, so the write fails and the message begins with the
    // native path.
    chosen = {InFolder("missing/horn.txt")};
    w.Mnu_Export->trigger();
    ASSERT_EQ(asked.size(), 1u) << "a failed export is told";
    EXPECT_TRUE(asked[0].startsWith(QDir::toNativeSeparators(InFolder("missing/horn.txt"))));
}

// Answers the modal dialogs that come up while a command runs. Each answer
// runs from its own single-shot timer: a dialog opened by an answer runs its
// own event loop, in which the repeating timer itself would not fire again.
class ModalAnswerer {
public:
    // Every 10 ms the repeating timer queues one shot that hands the active modal widget to the
    // answer, or null when there is none. The answers here pass it through qobject_cast, which
    // gives null for null.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The shot's context is timer_, so a shot still queued when the answerer is destroyed
            // is dropped with it.
            QTimer::singleShot(0, &timer_, [this] { answer_(QApplication::activeModalWidget()); });
        });
        timer_.start(10);
    }

private:
    std::function<void(QWidget*)> answer_;
    // Declared after answer_, timer_ is destroyed first, so no timeout reaches answer_ once it is
    // gone.
    QTimer timer_;
};

TEST_F(FileCommandsTest, SummaryInfoButtonEditsTheFolderAndTheFolderTitleShowsTheChange) {
    TFrm_Main& w = Window();
    const QString before = w.Lab_Ant1->text();
    ModalAnswerer answerer([](QWidget* modal) {
        if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
            EXPECT_TRUE(inf->Btn_Cancel->isVisible());
            inf->Txt_Author->setText("Ann");
            inf->Btn_Ok->click();
        }
    });

    w.Sbtn_Info->click();

    EXPECT_EQ(w.Slots[2]->Author, "Ann");
    EXPECT_TRUE(w.Slots[2]->Modified);
    EXPECT_NE(w.Lab_Ant1->text(), before);
    EXPECT_EQ(w.Lab_Ant1->text(), w.FolderTitle(2));
}

TEST_F(FileCommandsTest, StoreAsksForTheStoredAntennasTypeBeforeItEnds) {
    TFrm_Main& w = Window();
    w.Slots[1]->Plans[1].Empty = false;
    w.Slots[1]->Plans[1].Attenuation = 20.0f;
    bool described = false;
    // Store is answered with Ok as it stands, and the plane lands in slot 2, plane 1, as the
    // checks show. The summary info dialog then comes up with Cancel hidden and the stored
    // attenuation shown.
    ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* store = qobject_cast<TFrm_Store*>(modal)) {
            store->Btn_Ok->click();
        } else if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
            described = true;
            EXPECT_TRUE(w.findChild<TFrm_Store*>("Frm_Store")->isVisible())
                << "the store is done before the dialog closes";
            EXPECT_FALSE(inf->Btn_Cancel->isVisible());
            EXPECT_EQ(inf->Pan_Att[1]->text(), "20");
            inf->Cmb_Type->setEditText("Horn");
            inf->Btn_Ok->click();
        }
    });

    EXPECT_TRUE(RunStoreDialog(w));

    EXPECT_TRUE(described);
    EXPECT_EQ(w.Slots[2]->AntennaType, "Horn");
    EXPECT_FALSE(w.Slots[2]->Plans[1].Empty);
    EXPECT_TRUE(w.Slots[2]->Modified);
}

// The spread of an averaged acquisition goes with its levels into the folder;
// a single revolution stored over an averaged plane leaves no spread there.
TEST_F(FileCommandsTest, StoreCarriesTheSpreadWithTheLevels) {
    TFrm_Main& w = Window();
    TPlaneSpread spread;
    spread.Revolutions = 5;
    spread.Sd.fill(0.5f);
    spread.Min.fill(-12.0f);
    spread.Max.fill(-8.0f);
    // Each run gets its own answerer, destroyed when the run is over. That answerer stores into
    // slot 2 at the given plane.
    const auto store = [&w](int plane) {
        ModalAnswerer answerer([plane](QWidget* modal) {
            if (auto* dialog = qobject_cast<TFrm_Store*>(modal)) {
                dialog->Place(2, plane)->setChecked(true);
                dialog->Btn_Ok->click();
            } else if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
                inf->Cmb_Type->setEditText("Horn");
                inf->Btn_Ok->click();
            }
        });
        EXPECT_TRUE(RunStoreDialog(w));
    };
    w.Slots[1]->Plans[1].Empty = false;
    // Five revolutions, with a spread of 0.5 and levels between -12 and -8 at every angle, so
    // Max[100] must read -8 after the store.
    SetPlaneSpread(w.Slots[1]->Plans[1], spread);
    store(1);
    const std::optional<TPlaneSpread> stored = PlaneSpreadOf(w.Slots[2]->Plans[1]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Revolutions, 5);
    EXPECT_EQ(stored->Max[100], -8.0f);

    // Reset drops slot 1's spread, and the plane is filled again without one. Yes confirms storing
    // over slot 2's plane 1.
    w.Slots[1]->Reset(&w, QString(), 1); // a new run of a single revolution
    w.Slots[1]->Plans[1].Empty = false;
    answers = {IDYES}; // over the averaged plane
    store(1);
    EXPECT_FALSE(w.Slots[2]->Plans[1].Empty);
    EXPECT_FALSE(PlaneSpreadOf(w.Slots[2]->Plans[1])) << "the old spread went with the old levels";
}

} // namespace

// Open and Import share one dialog: it shows first the filter the user left
// selected last time, whichever of the two commands ran it.
TEST_F(FileCommandsTest, TheOpenDialogKeepsTheFilterLastUsed) {
    TFrm_Main& w = Window();
    std::vector<int> shownFilters;
    // This hook records the filter index each command proposes, then answers as if the user picked
    // index 1 and cancelled. So Open shows 0, Import shows the 1 left behind, and Save shows 0.
    SetFileDialogHook([&](FileDialogRequest& request) {
        shownFilters.push_back(request.filterIndex);
        request.filterIndex = 1; // the user picks "All(*.*)" and cancels
        return QString();
    });
    w.Mnu_Open->trigger();
    w.Mnu_Import->trigger();
    w.Mnu_Save->trigger(); // a save dialog always starts on its first filter
    EXPECT_EQ(shownFilters, (std::vector<int>{0, 1, 0}));
}

// A file named relative to the working folder, as on the command line
// ("ORBITSCN lab/dipole.ant"), is remembered by its whole path: its recent
// file entry still opens it once the working folder is another.
TEST_F(FileCommandsTest, AFileOpenedByARelativePathIsRememberedByItsWholePath) {
    TFrm_Main& w = Window();
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("lab/elsewhere")));
    const QString whole = InFolder("lab/dipole.ant");
    TAntenna dipole;
    dipole.Reset(nullptr, whole, 2);
    dipole.Plans[1].Empty = false;
    dipole.AntennaType = QStringLiteral("Dipole");
    ASSERT_EQ(SaveAntennaFile(&dipole, whole), FileOk);

    const QString before = QDir::currentPath();
    // The working folder is set so that the relative name resolves. OpenAntennaFile stores the
    // whole path in both the slot and the recent files.
    QDir::setCurrent(programFolder.path());
    OpenAntennaFile(QStringLiteral("lab/dipole.ant"), w.SelectedSlot);
    EXPECT_EQ(w.RecentFiles[0], whole);
    EXPECT_EQ(w.Slots[w.SelectedSlot]->FileName, whole);

    // Under this working folder the relative name would point elsewhere. File00Click(0) reopens
    // the first recent entry.
    QDir::setCurrent(InFolder("lab/elsewhere"));
    w.Mnu_CloseClick();
    ASSERT_TRUE(w.Slots[w.SelectedSlot]->AntennaType.isEmpty());
    w.File00Click(0);
    // The working folder is put back before the checks, for the tests that follow.
    QDir::setCurrent(before);
    EXPECT_EQ(w.Slots[w.SelectedSlot]->AntennaType, QStringLiteral("Dipole"));
    // gtest evaluates the streamed message only on failure, so front() is read only when asked is
    // not empty.
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
}

// Escape and the close box leave the Store dialog through Cancel; a
// spontaneous show (un-minimising) keeps the place the user picked.
TEST_F(FileCommandsTest, StoreDialogLeftByEscapeOrCloseBoxIsACancel) {
    TFrm_Main& w = Window();
    w.Slots[1]->Plans[1].Empty = false;
    auto* store = new TFrm_Store(w);
    for (const bool closeBox : {false, true}) {
        // Stored is set true first, so the check below shows that leaving the dialog cleared it.
        store->Stored = true;
        store->show();
        // Slot 7, plane 5 is picked and must stay empty, since nothing is stored when the dialog
        // is left.
        store->Place(7, 5)->setChecked(true);
        QShowEvent again;
        QSpontaneKeyEvent::setSpontaneous(&again);
        QApplication::instance()->notify(store, &again); // sendEvent would clear the flag
        EXPECT_TRUE(store->Place(7, 5)->isChecked()) << "a spontaneous show is no new opening";
        if (closeBox)
            store->close();
        else
            QTest::keyClick(store, Qt::Key_Escape);
        EXPECT_FALSE(store->isVisible()) << closeBox;
        EXPECT_FALSE(store->Stored) << closeBox;
        EXPECT_TRUE(w.Slots[7]->Plans[5].Empty);
    }
}

TEST(StoreDateTime, NoTimeZoneAndOnlyCharactersTheAntennaFileCanHold) {
    const QDateTime when(QDate(2026, 12, 14), QTime(8, 17, 10));
    // The locales include some with non-Latin digits and right-to-left text. The text must hold
    // the minutes and seconds, with no zone name, no space but ' ', only ASCII digits and no
    // format characters such as direction marks.
    for (const char* name : {"en_US", "en_GB", "fr_FR", "de_DE", "sv_SE", "fi_FI", "ar_EG", "fa_IR",
                             "hi_IN", "zh_CN", "pt_BR", "it_IT", "es_ES"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const QString text = StoreDateTime(when);
        EXPECT_TRUE(text.contains("17")) << name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("10")) << name << ": " << text.toStdString();
        for (const char* zone : {"UTC", "GMT", "CET", "Coordinated"})
            EXPECT_FALSE(text.contains(zone)) << name << ": " << text.toStdString();
        for (const QChar c : text) {
            EXPECT_FALSE(c.isSpace() && c != QLatin1Char(' ')) << name << ": " << int(c.unicode());
            EXPECT_FALSE(c.isDigit() && c.unicode() > 0x7F) << name << ": " << int(c.unicode());
            EXPECT_NE(c.category(), QChar::Other_Format) << name << ": " << int(c.unicode());
        }
    }
    // The C locale is restored for later tests. LongTimeFormatWithoutZone drops the t zone tokens,
    // however many t's, together with the space beside them, but keeps the quoted 'at'.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(LongTimeFormatWithoutZone("HH:mm:ss t"), "HH:mm:ss");
    EXPECT_EQ(LongTimeFormatWithoutZone("tttt HH:mm"), "HH:mm");
    EXPECT_EQ(LongTimeFormatWithoutZone("h:mm:ss 'at' AP t"), "h:mm:ss 'at' AP");
    EXPECT_EQ(StoreDateTime(QDateTime(QDate(2026, 12, 14), QTime(0, 0))), "14 Dec 2026");
}
