#include "WindowFaultFixture.h"

#include "antenna/AntennaFile.h"
#include "settings/Config.h"

#include <QAction>

namespace {

using ProfileFaultTest = WindowFaultFixture;

const QString Ini = QString::fromLatin1(IniFileName);
const QByteArray PreviousIni("[GENERAL]\r\nPort=LPT2\r\nPort Address=278\r\n"
                             "[RECENT FILE LIST]\r\nFile 0=/DATA/OLD.ANT\r\n");

// A profile value written into a folder that meets its fault after the
// program has read the file.
TEST_F(ProfileFaultTest, AFailedWriteIsToldAndKeepsTheProfileFile) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        messages.clear();
        FaultyFolder folder(fault);
        SetIniFolder(folder.Path());
        WriteBytes(folder.File(Ini), PreviousIni);
        folder.Strike();

        EXPECT_FALSE(WriteIniString(QStringLiteral("PREFERENCES"), QStringLiteral("Language"),
                                    QStringLiteral("Fran\u00e7ais")));

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Unable to write to " + folder.File(Ini));
        EXPECT_EQ(messages[0].flags, unsigned(MB_OK | MB_ICONERROR));
        ExpectPreviousFileAlone(folder, Ini, PreviousIni);
    }
}

// The antenna file is written; only the recent-file list, written after it,
// finds the profile file's folder failing. The save stands, the list changes
// in memory, the user hears of the profile file once.
TEST_F(ProfileFaultTest, ASaveStandsWhenTheRecentListCannotBeWritten) {
    for (const FolderFault fault : EveryFolderFault) {
        SCOPED_TRACE(Describe(fault));
        StartCase();
        FaultyFolder folder(fault);
        if (!folder.Isolated())
            continue;
        SetIniFolder(folder.Path());
        WriteBytes(folder.File(Ini), PreviousIni);
        const QString path = QDir(programFolder.path()).filePath(QStringLiteral("horn.ant"));
        SavedThenChanged(2, path);
        // The window has written the list once already, as it does when it starts.
        const QByteArray previous = ReadBytes(folder.File(Ini));
        folder.Strike();

        Window().Mnu_Save->trigger();

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Unable to write to " + folder.File(Ini));
        EXPECT_FALSE(Window().Slots[2]->Modified);
        EXPECT_EQ(Title(2), QStringLiteral("horn.ant"));
        EXPECT_EQ(Window().RecentFiles[0], path);
        EXPECT_EQ(Window().RecentFiles[1], QStringLiteral("/DATA/OLD.ANT"));
        EXPECT_TRUE(Window().File00->isVisible());
        ExpectPreviousFileAlone(folder, Ini, previous);
    }
}

} // namespace
