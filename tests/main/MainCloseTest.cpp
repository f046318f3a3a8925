/*
 * Tests closing the main window: each modified folder is asked about in slot order through the
 * fixture's message-box hook, whose queued answers stand for the user's choices, and w.close()
 * returns false when the close is refused. Each test checks which questions were asked, whether
 * the window stays open, and that the selected slot afterwards is the one selected before.
 */
#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>

TEST_F(MainWindowFixture, CloseAsksEveryModifiedFolderInOrderAndCancelKeepsItOpen) {
    TFrm_Main& w = Window();
    w.Slots[2]->Modified = true; // folder 1
    w.Slots[4]->Modified = true; // folder 3
    w.Slots[1]->Modified = true; // the acquisition slot is never asked about
    // Cancel answers folder 1 and No answers folder 3; folder 3 is still asked, and the Cancel
    // alone keeps the window open.
    answers = {IDCANCEL, IDNO};

    EXPECT_FALSE(w.close());
    ASSERT_EQ(asked.size(), 2u);
    // The question starts with a carriage return and is appended directly to the folder's file
    // name.
    const QString question = "\rThe file has changed.\n\nDo you want to save current changes?";
    EXPECT_EQ(asked[0], w.Slots[2]->FileName + question);
    EXPECT_EQ(asked[1], w.Slots[4]->FileName + question);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Closed());
    EXPECT_EQ(w.SelectedSlot, 2);

    asked.clear();
    // The second close answers No to both folders, so nothing holds the window open.
    answers = {IDNO, IDNO};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(w.Closed());
}

TEST_F(MainWindowFixture, CloseWithYesSavesTheFolderAndRestoresTheSelection) {
    TFrm_Main& w = Window();
    w.SelectAntenne(6);
    TAntenna* folder2 = w.Slots[3];
    // Marking the folder titled lets Yes save straight to its file name, here Documents/Anten2.ant
    // (slot 3 holds Anten2), with no Save As dialog.
    folder2->Modified = true;
    folder2->Untitled = false;
    answers = {IDYES};

    EXPECT_TRUE(w.close());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(QFile::exists(QDir(home.Documents()).filePath("Anten2.ant")));
    EXPECT_EQ(w.SelectedSlot, 6);
}

TEST_F(MainWindowFixture, AFailedSaveAtCloseKeepsTheProgramOpen) {
    TFrm_Main& w = Window();
    TAntenna* folder1 = w.Slots[2];
    folder1->Modified = true;
    folder1->Untitled = false;
    // The file name points into a folder that does not exist, so writing it fails.
    folder1->FileName = QDir(programFolder.path()).filePath("missing-folder/horn.ant");
    // Yes at the close query, Cancel at the write failure; the Save As dialog
    // that follows is cancelled too.
    answers = {IDYES, IDCANCEL};
    // An empty path from the hook cancels the Save As dialog.
    SetFileDialogHook([](const FileDialogRequest&) { return QString(); });

    EXPECT_FALSE(w.close());
    EXPECT_TRUE(folder1->Modified);
    // The second question is the write failure, with the file name followed directly by "is not
    // accessible".
    EXPECT_TRUE(asked.at(1).startsWith(folder1->FileName + "is not accessible"));
    EXPECT_EQ(w.SelectedSlot, 2);
    // The hook is cleared so later tests get the real dialog.
    SetFileDialogHook({});
}
