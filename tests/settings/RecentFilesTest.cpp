/*
 * Tests the main window's four-entry recent-file list: its order, its menu captions and separator,
 * how it is read from and written to the profile file's [RECENT FILE LIST] section, and how an
 * entry opens its file. Captions gives each entry's caption when visible and an empty string when
 * hidden, while List gives the stored names, including empty ones. IniBytes reads the profile
 * file, and the fixture's asked and answers record messages and supply replies.
 */
#include "SettingsWindowFixture.h"

#include "antenna/AntennaFile.h"

#include <QAction>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Captions(TFrm_Main& w) {
    QStringList captions;
    for (QAction* entry : {w.File00, w.File01, w.File02, w.File03})
        captions << (entry->isVisible() ? entry->text() : QString());
    return captions;
}

QStringList List(TFrm_Main& w) {
    return {w.RecentFiles[0], w.RecentFiles[1], w.RecentFiles[2], w.RecentFiles[3]};
}

} // namespace

TEST_F(SettingsWindowFixture, WithoutProfileFileEverythingStartsAtItsDefault) {
    TFrm_Main& w = Window();
    EXPECT_EQ(Captions(w), QStringList({"", "", "", ""}));
    EXPECT_FALSE(w.Mnu_RecentSeparator->isVisible());
    // With no profile file the antenna folder defaults to the user's Documents folder.
    EXPECT_EQ(Param.AntennaDir, home.Documents());
    EXPECT_EQ(PortType, 3);
    EXPECT_EQ(PortAddress, 0);
    // Showing the window writes the (empty) list.
    EXPECT_TRUE(IniBytes().contains("[RECENT FILE LIST]\r\nFile 0=\r\nFile 1=\r\n"));
}

TEST_F(SettingsWindowFixture, TheListKeepsOneEntryPerFileMostRecentFirst) {
    TFrm_Main& w = Window();
    for (const char* name : {"/d/a.ant", "/d/b.ant", "/d/c.ant", "/d/d.ant"})
        w.AddRecentFile(name);
    EXPECT_EQ(List(w), QStringList({"/d/d.ant", "/d/c.ant", "/d/b.ant", "/d/a.ant"}));

    // Entry 2 moves to the top; the entries above it move down, entry 3 stays.
    w.AddRecentFile("/d/b.ant");
    EXPECT_EQ(List(w), QStringList({"/d/b.ant", "/d/d.ant", "/d/c.ant", "/d/a.ant"}));
    // The same file twice: one entry, at the top.
    w.AddRecentFile("/d/b.ant");
    EXPECT_EQ(List(w), QStringList({"/d/b.ant", "/d/d.ant", "/d/c.ant", "/d/a.ant"}));
    // A fifth file drops the oldest.
    w.AddRecentFile("/d/e.ant");
    EXPECT_EQ(List(w), QStringList({"/d/e.ant", "/d/b.ant", "/d/d.ant", "/d/c.ant"}));

    // Captions number entries from &1 so that each has its own access key.
    EXPECT_EQ(Captions(w),
              QStringList({"&1 /d/e.ant", "&2 /d/b.ant", "&3 /d/d.ant", "&4 /d/c.ant"}));
    EXPECT_TRUE(w.Mnu_RecentSeparator->isVisible());
    EXPECT_TRUE(IniBytes().contains("[RECENT FILE LIST]\r\nFile 0=/d/e.ant\r\nFile 1=/d/b.ant\r\n"
                                    "File 2=/d/d.ant\r\nFile 3=/d/c.ant\r\n"));
}

TEST_F(SettingsWindowFixture, NamesKeepTheirCaseAndFilesOfTheWorkingDirectoryShowAlone) {
    TFrm_Main& w = Window();
    const QString here = QDir(QDir::currentPath()).filePath("Horn.ant");
    w.AddRecentFile("/data/Horn.ant");
    w.AddRecentFile("/DATA/HORN.ANT");
    w.AddRecentFile(here);
    // Names differing only in case stay separate entries, and the full path is kept even for a
    // file in the working directory.
    EXPECT_EQ(List(w), QStringList({here, "/DATA/HORN.ANT", "/data/Horn.ant", ""}));
    // Only the caption drops the folder of a file in the working directory.
    EXPECT_EQ(Captions(w),
              QStringList({"&1 Horn.ant", "&2 /DATA/HORN.ANT", "&3 /data/Horn.ant", ""}));
}

TEST_F(SettingsWindowFixture, TheListFromTheProfileFileIsShownAtStart) {
    // Section and key names are matched case-insensitively, and a missing key leaves its entry
    // empty and hidden.
    WriteIni("[recent file list]\r\nFile 0=/x/one.ant\r\nfile 2=/x/three.ant\r\n");
    TFrm_Main& w = Window();
    EXPECT_EQ(List(w), QStringList({"/x/one.ant", "", "/x/three.ant", ""}));
    EXPECT_EQ(Captions(w), QStringList({"&1 /x/one.ant", "", "&3 /x/three.ant", ""}));
}

// A start writes the list only when the profile file does not hold it as it
// stands: a rewrite would cost a flush to disk at every start.
TEST_F(SettingsWindowFixture, AStartLeavesAProfileFileThatHoldsTheListAlone) {
    const QByteArray stored =
        "[RECENT FILE LIST]\r\nFile 0=/x/one.ant\r\nFile 1=\r\nFile 2=\r\nFile 3=\r\n";
    WriteIni(stored);
    // A second name keeps the file, so a new file could not take its inode.
    const QByteArray kept = IniPath().toLocal8Bit() + ".kept";
    // A hard link holds the original inode, so a rewrite through a new file would show up as a
    // different inode.
    ASSERT_EQ(::link(IniPath().toLocal8Bit().constData(), kept.constData()), 0);
    TFrm_Main& w = Window();
    EXPECT_EQ(List(w), QStringList({"/x/one.ant", "", "", ""}));
    struct stat now {};
    struct stat original {};
    ASSERT_EQ(::stat(IniPath().toLocal8Bit().constData(), &now), 0);
    ASSERT_EQ(::stat(kept.constData(), &original), 0);
    // Same inode and same bytes: the start neither replaced nor rewrote the file.
    EXPECT_EQ(now.st_ino, original.st_ino);
    EXPECT_EQ(IniBytes(), stored);
}

TEST_F(SettingsWindowFixture, AnUnwritableProfileFileIsReportedOnceAndTheListStillChanges) {
    TFrm_Main& w = Window();
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    // Pointing the profile folder at a regular file makes the profile path unwritable.
    qputenv("ORBITSCAN_INI_DIR", notAFolder.fileName().toLocal8Bit());
    asked.clear();
    w.AddRecentFile("/d/a.ant");
    // The failure gives exactly one message for the one write.
    EXPECT_EQ(asked, std::vector<QString>(
                         {"Unable to write to " + notAFolder.fileName() + "/ORBITSCN.INI"}));
    EXPECT_EQ(w.RecentFiles[0], "/d/a.ant");
    EXPECT_TRUE(w.File00->isVisible());
}

TEST_F(SettingsWindowFixture, ANameWithALineBreakIsNotAdded) {
    TFrm_Main& w = Window();
    w.AddRecentFile("/d/a.ant");
    const QByteArray stored = IniBytes();
    // Names holding a carriage return or line feed are dropped silently. The last one would
    // otherwise add a [GENERAL] section line to the profile.
    for (const char* name : {"/d/b\nc.ant", "/d/b\rc.ant", "/d/x\r\n[GENERAL]\r\nPort=LPT1"}) {
        w.AddRecentFile(name);
        EXPECT_EQ(List(w), QStringList({"/d/a.ant", "", "", ""})) << name;
        EXPECT_EQ(IniBytes(), stored) << name;
    }
    EXPECT_EQ(asked, std::vector<QString>());
}

TEST_F(SettingsWindowFixture, ARecentEntryOpensItsFileIntoTheSelectedFolderAndSavingAddsOne) {
    TFrm_Main& w = Window();
    const QString fixture = QDir(programFolder.path()).filePath("horn.ant");
    // SaveAntennaFile returns 0 when it writes the file.
    ASSERT_EQ(SaveAntennaFile(w.Slots[3], fixture), 0);
    w.AddRecentFile(fixture);
    w.AddRecentFile("/d/other.ant");
    // After the two adds the fixture is the second entry, File01; opening it loads it into slot 2
    // and moves it back to the top.
    w.File01->trigger();
    EXPECT_EQ(asked, std::vector<QString>());
    EXPECT_EQ(w.Slots[2]->FileName, fixture);
    EXPECT_EQ(w.RecentFiles[0], fixture);

    // A modified folder is asked about first; Cancel stops the command.
    w.Slots[2]->Modified = true;
    asked.clear();
    // IDCANCEL answers the question about the modified slot, and the slot keeps its file.
    answers = {IDCANCEL};
    w.File01->trigger();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(w.Slots[2]->FileName, fixture);

    // A successful save puts the saved file at the top.
    w.Slots[2]->FileName = QDir(programFolder.path()).filePath("saved.ant");
    w.Slots[2]->Untitled = false;
    // Mnu_SaveClick returns true on a successful save, which adds the saved name at the top.
    ASSERT_TRUE(w.Mnu_SaveClick());
    EXPECT_EQ(w.RecentFiles[0], w.Slots[2]->FileName);
}
