/*
 * Drives the main window's Save, Save As, Save All, close, store and Export commands against a
 * FaultyFolder whose fault strikes after the target name is fixed. Each test checks the messages
 * shown, the dialogs opened and the record's Modified state and title, and checks that the
 * previous file stays alone in its folder. Looped cases call StartCase and build a new
 * FaultyFolder for each fault. The fixture's replies and chosen script the answers; here the
 * chosen name often strikes the folder just before it is returned. DialogAnswerer answers the Qt
 * modal dialogs of the store command.
 */
#include "WindowFaultFixture.h"

#include "antenna/AntennaFile.h"
#include "main/Inf.h"
#include "main/Store.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using SaveFaultTest = WindowFaultFixture;

const QString Horn = QStringLiteral("horn.ant");

// Answers each modal dialog that comes up while it lives. Every answer runs
// from a single-shot timer of its own: a dialog opened by an answer runs its
// own event loop, in which a repeating timer still busy with that answer would
// not fire again.
class DialogAnswerer {
public:
    // Every 10 ms tick queues a single-shot whose context object is timer_, so an answer still
    // queued is dropped once the answerer is destroyed.
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QTimer::singleShot(0, &timer_, [this] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    answer_(modal);
            });
        });
        timer_.start(10);
    }

private:
    std::function<void(QWidget*)> answer_;
    // Declared after answer_ so it is destroyed first, and no queued answer can run with answer_
    // already gone.
    QTimer timer_;
};

// Save of a named folder: the message of a failed save, Retry that fails
// again, Cancel that goes to Save As, which is cancelled too.
TEST_F(SaveFaultTest, SaveRetryAndCancelKeepTheRecordChangedAndTheFileAsItWas) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        StartCase();
        FaultyFolder folder(fault);
        const QString path = folder.File(Horn);
        SavedThenChanged(2, path);
        // Read after SavedThenChanged, so it is the file as last saved, before the change made in
        // memory.
        const QByteArray previous = ReadBytes(path);
        folder.Strike();
        // Retry writes again into the folder that is still faulty, which gives a second message;
        // Cancel then opens Save As.
        replies = {Reply(IDRETRY), Reply(IDCANCEL)};

        Window().Mnu_Save->trigger();

        ASSERT_EQ(messages.size(), 2u) << "Retry writes again and is told again";
        for (const Message& message : messages) {
            EXPECT_EQ(message.text, path + Text(261));
            EXPECT_EQ(message.flags, unsigned(MB_RETRYCANCEL | MB_ICONWARNING));
        }
        ASSERT_EQ(dialogs.size(), 1u) << "Cancel goes to Save As";
        EXPECT_EQ(dialogs[0].title, Text(122));
        ExpectNotSaved(2);
        // The change made in memory survives; -6.0f is the value that a successful Save All writes
        // for slot 3 below.
        EXPECT_EQ(Window().Slots[2]->Plans[1].Data[10], -6.0f);
        ExpectPreviousFileAlone(folder, Horn, previous);
    }
}

// Save As onto an existing file whose folder meets its fault once the name
// is chosen.
TEST_F(SaveFaultTest, SaveAsIntoAFolderThatFailsAfterTheChoiceKeepsTheFileThere) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        StartCase();
        FaultyFolder folder(fault);
        const QString path = folder.File(Horn);
        const QByteArray previous = Fixture(QStringLiteral("old-1.0.ant"));
        WriteBytes(path, previous);
        TFrm_Main& w = Window();
        w.SelectedSlot = 3;
        // A changed record with a non-empty plan, so Save As has something to write.
        w.Slots[3]->Plans[1].Empty = false;
        w.Slots[3]->Modified = true;
        w.AjusterTailleTab_Ant();
        // The fault comes after the name is chosen and before anything is written.
        chosen = {[&] {
            folder.Strike();
            return path;
        }};

        w.Mnu_SaveAs->trigger();

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, path + Text(261));
        EXPECT_EQ(dialogs.size(), 2u) << "Cancel at the message asks for a name again";
        EXPECT_EQ(w.Slots[3]->FileName, path);
        EXPECT_EQ(Title(3), w.FolderTitle(3)) << "the folder's title names the file it now has";
        ExpectNotSaved(3);
        ExpectPreviousFileAlone(folder, Horn, previous);
    }
}

TEST_F(SaveFaultTest, SaveAllSavesTheOtherFoldersAndKeepsTheFailedOneChanged) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        StartCase();
        FaultyFolder folder(fault);
        // A file size limit would also fail the save of slot 3 in the other folder, so that case
        // is skipped.
        if (!folder.Isolated())
            continue;
        SavedThenChanged(2, folder.File(Horn));
        const QByteArray previous = ReadBytes(folder.File(Horn));
        const QString elsewhere = QDir(programFolder.path()).filePath(QStringLiteral("dipole.ant"));
        SavedThenChanged(3, elsewhere);
        TFrm_Main& w = Window();
        // A slot that Save All does not save, to check that the selection comes back to it
        // afterwards.
        w.SelectedSlot = 6;
        folder.Strike();

        w.Mnu_SaveAll->trigger();

        EXPECT_EQ(w.SelectedSlot, 6);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, folder.File(Horn) + Text(261));
        EXPECT_TRUE(w.Slots[2]->Modified);
        EXPECT_EQ(Title(2), w.FolderTitle(2));
        EXPECT_FALSE(w.Slots[3]->Modified);
        EXPECT_EQ(Title(3), QStringLiteral("dipole.ant"));
        ExpectPreviousFileAlone(folder, Horn, previous);
        TAntenna saved = ResetFor(3);
        ASSERT_EQ(saved.LoadFromFile(elsewhere), FileOk);
        EXPECT_EQ(saved.Plans[1].Data[10], -6.0f);
    }
}

// Closing the program with a folder whose save fails: the window stays, and
// so does the record.
TEST_F(SaveFaultTest, TheProgramDoesNotCloseOverAFolderItCouldNotSave) {
    FaultyFolder folder(FolderFault::DiskFull);
    SavedThenChanged(2, folder.File(Horn));
    folder.Strike();
    // IDYES answers the first message and IDCANCEL answers the failed save's message, which is
    // checked as messages[1].
    replies = {Reply(IDYES), Reply(IDCANCEL)};

    Window().close();

    EXPECT_FALSE(Window().Closed());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, folder.File(Horn) + Text(261));
    ExpectNotSaved(2);
    EXPECT_EQ(Window().Slots[2]->Plans[1].Data[10], -6.0f);
}

// A measurement stored into a folder on a full disk is not lost: once room
// is made, Retry writes it.
TEST_F(SaveFaultTest, AStoredMeasurementIsSavedByRetryOnceThereIsRoom) {
    // Only a full disk can be healed so that Retry finds the folder again.
    FaultyFolder folder(FolderFault::DiskFull);
    const QString path = folder.File(Horn);
    TFrm_Main& w = Window();
    SavedThenChanged(2, path);
    // A successful SaveAntennaFile clears Modified, so the later check of Modified shows that the
    // store itself changed the record.
    ASSERT_EQ(SaveAntennaFile(w.Slots[2], path), FileOk);
    TPlan& measured = w.Slots[1]->Plans[1];
    measured.Empty = false;
    for (int angle = 0; angle < AngleCount; ++angle)
        measured.Data[angle] = -float(angle % 30);
    DialogAnswerer answerer([](QWidget* modal) {
        if (auto* store = qobject_cast<TFrm_Store*>(modal)) {
            // Place(2, 2) puts the measurement where the test later reads it back: slot 2, plan 2.
            store->Place(2, 2)->setChecked(true);
            store->Btn_Ok->click();
        } else if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
            inf->Cmb_Type->setEditText(QStringLiteral("Horn"));
            inf->Btn_Ok->click();
        }
    });
    ASSERT_TRUE(RunStoreDialog(w));
    ASSERT_TRUE(w.Slots[2]->Modified);
    folder.Strike();
    replies = {[&] {
        // Room comes back before Retry, so the second write succeeds and only one message is
        // shown.
        folder.Heal();
        return int(IDRETRY);
    }};

    w.Mnu_Save->trigger();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, path + Text(261));
    EXPECT_FALSE(w.Slots[2]->Modified);
    EXPECT_EQ(Title(2), Horn);
    EXPECT_EQ(w.RecentFiles[0], path);
    // Nothing temporary is left beside the file after the failed write and the retry.
    EXPECT_EQ(folder.HolderEntries(), QStringList{Horn});
    TAntenna saved = ResetFor(2);
    ASSERT_EQ(saved.LoadFromFile(path), FileOk);
    EXPECT_FALSE(saved.Plans[2].Empty);
    EXPECT_TRUE(std::equal(std::begin(measured.Data), std::end(measured.Data),
                           std::begin(saved.Plans[2].Data)));
}

// Export to a file whose folder meets its fault once the name is chosen.
TEST_F(SaveFaultTest, AFailedExportIsToldAndKeepsTheTextFileAndTheRecord) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        StartCase();
        FaultyFolder folder(fault);
        const QString path = folder.File(QStringLiteral("horn.txt"));
        const QByteArray previous("Kor-Wave ORBITSCAN File 1.2\r\nAntenna Type : Old\r\n");
        WriteBytes(path, previous);
        const QString antennaFile = QDir(programFolder.path()).filePath(Horn);
        SavedThenChanged(2, antennaFile);
        chosen = {[&] {
            folder.Strike();
            return path;
        }};

        Window().Mnu_Export->trigger();

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, path + Text(261));
        // No Retry here, unlike Save, which offers MB_RETRYCANCEL.
        EXPECT_EQ(messages[0].flags, unsigned(MB_OK | MB_ICONWARNING));
        // A failed export neither renames the record nor makes it untitled.
        EXPECT_EQ(Window().Slots[2]->FileName, antennaFile);
        EXPECT_FALSE(Window().Slots[2]->Untitled);
        ExpectNotSaved(2);
        ExpectPreviousFileAlone(folder, QStringLiteral("horn.txt"), previous);
    }
}

} // namespace
