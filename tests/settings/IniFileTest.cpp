/*
 * Tests TIniFile and the program's profile-file reading and writing, each in the fixture's own
 * folder. The tests cover where the file lives, case-free sections and keys, the length limit on
 * values, how writes create, replace and batch keys, and writes that change nothing. They also
 * cover the defaults, the port and preference rules, the antenna folder, recent files, failed
 * writes, unreadable files and line breaks that are refused. Globals such as LanguageOffset and
 * the hints setting are shared state, so several tests set them before reading and restore them
 * after.
 */
#include "../support/ObeyFilePermissions.h"
#include "IniFixture.h"

#include "antenna/Cp1252.h"
#include "main/Main.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Textes.h"
#include "settings/PopupHints.h"

#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A bare file name, which the tests expect to resolve inside IniFolder.
TIniFile Ini() {
    return TIniFile(QString::fromLatin1(IniFileName));
}

// A failed stat gives inode 0.
ino_t InodeOf(const QString& path) {
    struct stat status {};
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_ino : 0;
}

// Whether the file at path is still the one kept: a rewrite replaces the
// file with a new one. A second name holds the kept file, so no new file can
// take its inode number.
bool StillTheKeptFile(const QString& path, const QString& kept) {
    // The kept name is a hard link to the old file, so it holds the old inode while the path keeps
    // the same inode only when the file was left in place.
    return InodeOf(path) == InodeOf(kept);
}

} // namespace

TEST_F(IniFixture, BareNameLivesInTheIniFolder) {
    EXPECT_EQ(IniFolder(), iniFolder.path());
    EXPECT_EQ(Ini().FileName(), IniPath());
    // When ORBITSCAN_INI_DIR is empty, the folder falls back to a fixed system path. The fixture
    // restores the variable in TearDown.
    qputenv("ORBITSCAN_INI_DIR", "");
    EXPECT_EQ(IniFolder(), "/var/lib/orbitscan");
}

// Port=LPT1 sits in another section and is never read. The blanks around key and value are
// dropped, while the value keeps its letter case.
TEST_F(IniFixture, SectionAndKeyMatchWithoutCaseValuesComeAsStored) {
    WriteIni("[other]\r\nPort=LPT1\r\n[general]\r\n  port = usb  \r\nPort Address=3bc\r\n");
    const TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadString("GENERAL", "PORT", "x"), "usb");
    EXPECT_EQ(ini.ReadString("General", "port address", "x"), "3bc");
    EXPECT_EQ(ini.ReadString("GENERAL", "Language", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("NOWHERE", "Port", "dflt"), "dflt");
}

TEST_F(IniFixture, AtMost1023CharactersOfAValueArrive) {
    // A value of 1500 characters arrives as its first 1023.
    WriteIni("[S]\nK=" + QByteArray(1500, 'a') + "\n");
    EXPECT_EQ(Ini().ReadString("S", "K", {}).size(), 1023);
}

TEST_F(IniFixture, WritesCreateReplaceAndKeepTheOtherLines) {
    TIniFile ini = Ini();
    ASSERT_TRUE(ini.WriteString("PREFERENCES", "Popup Help", "Active"));
    ASSERT_TRUE(ini.WriteString("GENERAL", "Port", "LPT2"));
    // Another spelling of the key is the same entry, which keeps its name.
    ASSERT_TRUE(ini.WriteString("preferences", "Popup help", "Inactive"));
    // A new key of an existing section goes into that section.
    ASSERT_TRUE(ini.WriteString("PREFERENCES", "Language", QString::fromUtf8("Français")));
    // Sections appear in the order of their first write, lines end in CR LF, and ç is stored as
    // its single code-page-1252 byte yet read back as ç.
    EXPECT_EQ(IniBytes(), "[PREFERENCES]\r\nPopup Help=Inactive\r\nLanguage=Fran\xE7"
                          "ais\r\n[GENERAL]\r\nPort=LPT2\r\n");
    EXPECT_EQ(ini.ReadString("PREFERENCES", "Language", {}), QString::fromUtf8("Français"));
}

// Several keys written at once leave the file as the same keys written one by
// one would, from no file, from a file holding some of them, and from one
// holding the section under another spelling.
TEST_F(IniFixture, SeveralKeysAtOnceWriteWhatOneByOneWould) {
    // "file 0" is the same key as "File 0", so written one by one it replaces that value under the
    // first spelling.
    const TIniFile::KeyValues values = {
        {"File 0", "/d/a.ant"}, {"File 1", ""}, {"file 0", "/d/b.ant"}};
    // The three starts are no file, a file without the section, and a file holding the section in
    // lower case with one of the keys already in it.
    for (const QByteArray& start :
         {QByteArray(), QByteArray("[GENERAL]\r\nPort=LPT2\r\n"),
          QByteArray("[recent file list]\r\nFILE 1=/x.ant\r\n[GENERAL]\r\n")}) {
        SCOPED_TRACE(start.toStdString());
        QFile::remove(IniPath());
        if (!start.isEmpty())
            WriteIni(start);
        TIniFile ini = Ini();
        for (const auto& [key, value] : values)
            ASSERT_TRUE(ini.WriteString("RECENT FILE LIST", key, value));
        const QByteArray oneByOne = IniBytes();

        QFile::remove(IniPath());
        if (!start.isEmpty())
            WriteIni(start);
        ASSERT_TRUE(ini.WriteStrings("RECENT FILE LIST", values));
        EXPECT_EQ(IniBytes(), oneByOne);
    }
}

// Writing values the file already holds leaves the file alone: no rewrite,
// no flush to disk, at every start of the program.
TEST_F(IniFixture, AFileThatAlreadyHoldsTheValuesIsNotRewritten) {
    const QByteArray stored = "[GENERAL]\r\nPort=LPT2\r\n[RECENT FILE LIST]\r\nFile 0=/d/a.ant\r\n";
    WriteIni(stored);
    const QString kept = IniPath() + QStringLiteral(".kept");
    // The hard link keeps the old file's inode alive, so a replacement file cannot reuse it.
    ASSERT_EQ(::link(IniPath().toLocal8Bit().constData(), kept.toLocal8Bit().constData()), 0);
    TIniFile ini = Ini();
    EXPECT_TRUE(ini.WriteString("general", "PORT", "LPT2"));
    EXPECT_TRUE(ini.WriteStrings("RECENT FILE LIST", {{"File 0", "/d/a.ant"}}));
    EXPECT_TRUE(StillTheKeptFile(IniPath(), kept));
    EXPECT_EQ(IniBytes(), stored);

    // Adding File 1 forces a rewrite, and the new key is appended at the end of its section, here
    // the end of the file.
    EXPECT_TRUE(ini.WriteStrings("RECENT FILE LIST", {{"File 0", "/d/a.ant"}, {"File 1", ""}}));
    EXPECT_FALSE(StillTheKeptFile(IniPath(), kept));
    EXPECT_EQ(IniBytes(), stored + "File 1=\r\n");
}

TEST_F(IniFixture, NoFileGivesEveryDefault) {
    // Non-default values are set first so that the reading visibly resets each of them. The status
    // address is the port address plus one.
    Param = TParam{};
    LanguageOffset = 2000;
    SetPort(1, 0x378);
    SetApplicationShowHints(false);
    const TIniWindowSettings settings = ReadIniFile();
    EXPECT_EQ(PortType, 3);
    EXPECT_EQ(PortAddress, 0);
    EXPECT_EQ(PortStatusAddress, 1);
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_TRUE(ApplicationShowsHints());
    EXPECT_EQ(settings.Step3D, 10);
    EXPECT_EQ(settings.DrawMode3D, 2);
    EXPECT_EQ(settings.ZeroAt, cTop);
    for (const QString& name : settings.RecentFiles)
        EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(Param.AntennaDir.isEmpty());
}

// Port=LPT1 with no address key gives address 0, while an empty address gives 0x378. Port=LPT2
// with the unreadable address XYZ gives 0x278, and its status address is 0x279. "usb" is not
// "USB", so it gives type 1 with the address as written.
TEST_F(IniFixture, PortRules) {
    const struct {
        QByteArray lines;
        int type;
        int address;
    } cases[] = {
        {"Port=LPT1\r\n", 1, 0},
        {"Port=LPT2\r\nPort Address=XYZ\r\n", 2, 0x278},
        {"Port=LPT1\r\nPort Address=\r\n", 1, 0x378},
        {"Port=LPT2\r\nPort Address=3BC\r\n", 2, 0x3BC},
        {"Port=usb\r\nPort Address=278\r\n", 1, 0x278},
        {"Port=USB\r\nPort Address=378\r\n", 3, 0},
    };
    for (const auto& c : cases) {
        WriteIni("[GENERAL]\r\n" + c.lines);
        ReadIniFile();
        EXPECT_EQ(PortType, c.type) << c.lines.constData();
        EXPECT_EQ(PortAddress, c.address) << c.lines.constData();
        EXPECT_EQ(PortStatusAddress, c.address + 1) << c.lines.constData();
    }
}

// "Portuguès", the spelling the program writes, gives 4000, while "Português", "Portuguese" and
// lower-case "français" give 0. Likewise, "inactive", "lines" and "right" are not the exact
// values, so they give the default hints, draw mode 2 and cTop.
TEST_F(IniFixture, PreferenceValuesAreComparedExactly) {
    // Written as the program writes them: code page 1252.
    const struct {
        const char* language;
        int offset;
    } languages[] = {
        {"English", 0},      {"Français", 1000}, {"Español", 2000}, {"Italiano", 3000},
        {"Portuguès", 4000}, {"Portuguese", 0},  {"français", 0},   {"Português", 0},
    };
    for (const auto& l : languages) {
        WriteIni("[PREFERENCES]\r\nLanguage=" + ToCp1252(QString::fromUtf8(l.language)) + "\r\n");
        ReadIniFile();
        EXPECT_EQ(LanguageOffset, l.offset) << l.language;
    }

    WriteIni("[PREFERENCES]\r\nPopup Help=inactive\r\n3D Resolution=Low\r\n"
             "3D DrawMode=Lines\r\n2D Zero Position=Bottom\r\n");
    TIniWindowSettings settings = ReadIniFile();
    EXPECT_TRUE(ApplicationShowsHints());
    EXPECT_EQ(settings.Step3D, 20);
    EXPECT_EQ(settings.DrawMode3D, 1);
    EXPECT_EQ(settings.ZeroAt, cBottom);

    WriteIni("[PREFERENCES]\r\nPopup Help=Inactive\r\n3D Resolution=High\r\n"
             "3D DrawMode=lines\r\n2D Zero Position=right\r\n");
    settings = ReadIniFile();
    EXPECT_FALSE(ApplicationShowsHints());
    EXPECT_EQ(settings.Step3D, 5);
    EXPECT_EQ(settings.DrawMode3D, 2);
    EXPECT_EQ(settings.ZeroAt, cTop);
    // The hints setting is global, so it is turned back on for the next tests.
    SetApplicationShowHints(true);
}

// A folder that does not exist is dropped, while one that exists is kept. Recent files are placed
// by their number, and a missing number is empty.
TEST_F(IniFixture, AntennaFolderOnlyWhenItExistsAndRecentFilesInOrder) {
    Param = TParam{};
    WriteIni(("[GENERAL]\r\nAntenna Files=/no/such/folder\r\n[RECENT FILE LIST]\r\n"
              "File 0=/A.ANT\r\nFile 1=\r\nFile 3=/D.ANT\r\n"));
    TIniWindowSettings settings = ReadIniFile();
    EXPECT_TRUE(Param.AntennaDir.isEmpty());
    EXPECT_EQ(settings.RecentFiles[0], "/A.ANT");
    EXPECT_EQ(settings.RecentFiles[1], "");
    EXPECT_EQ(settings.RecentFiles[3], "/D.ANT");

    WriteIni("[GENERAL]\r\nAntenna Files=" + iniFolder.path().toLocal8Bit() + "\r\n");
    ReadIniFile();
    EXPECT_EQ(Param.AntennaDir, iniFolder.path());
}

// Earlier versions stored the program's folder, their default, as the folder
// of antenna files; read back, it no longer sends the dialogs among the
// program's data files.
TEST_F(IniFixture, AnAntennaFolderThatIsTheProgramsFolderIsDropped) {
    // The stored path is the program folder with "/." appended, and it still counts as that
    // folder. The program folder is cleared again before the check.
    Param = TParam{};
    SetProgramFolder(iniFolder.path());
    WriteIni("[GENERAL]\r\nAntenna Files=" + iniFolder.path().toLocal8Bit() + "/.\r\n");
    ReadIniFile();
    SetProgramFolder(QString());
    EXPECT_TRUE(Param.AntennaDir.isEmpty());
}

// The folder variable names a regular file, so the profile file cannot be created there. The hook
// records the message text and returns IDOK instead of showing a box.
TEST_F(IniFixture, AFailedWriteIsReportedWithTheFileName) {
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    qputenv("ORBITSCAN_INI_DIR", notAFolder.fileName().toLocal8Bit());
    QStringList shown;
    SetMessageBoxHook([&shown](const QString& text, const QString&, unsigned) {
        shown << text;
        return int(IDOK);
    });
    EXPECT_FALSE(WriteIniString("GENERAL", "Port", "USB"));
    SetMessageBoxHook({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Unable to write to " + notAFolder.fileName() + "/ORBITSCN.INI");
}

// Inside the scope of an ObeyFilePermissions, the write-only file gives the default on reading and
// fails both writes. Only WriteIniString shows a message, and the stored bytes are unchanged once
// read permission is back.
TEST_F(IniFixture, AFileThatExistsButCannotBeReadIsNeitherReadNorRebuilt) {
    const QByteArray stored = "[GENERAL]\r\nPort=LPT2\r\n";
    WriteIni(stored);
    QFile::setPermissions(IniPath(), QFile::WriteOwner);
    QStringList shown;
    SetMessageBoxHook([&shown](const QString& text, const QString&, unsigned) {
        shown << text;
        return int(IDOK);
    });
    {
        ObeyFilePermissions obey;
        TIniFile ini = Ini();
        EXPECT_EQ(ini.ReadString("GENERAL", "Port", "dflt"), "dflt");
        EXPECT_FALSE(ini.WriteString("GENERAL", "Language", "English"));
        EXPECT_FALSE(WriteIniString("GENERAL", "Language", "English"));
    }
    SetMessageBoxHook({});
    EXPECT_EQ(shown, QStringList{"Unable to write to " + IniPath()});
    QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(IniBytes(), stored);
}

// Each case puts a CR, an LF or both into the value, the section or the key. The first value, if
// written raw, would form a [GENERAL] section line of its own.
TEST_F(IniFixture, ALineBreakInASectionKeyOrValueIsRefusedAndNothingWritten) {
    const QByteArray stored = "[GENERAL]\r\nPort=LPT2\r\n";
    WriteIni(stored);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"RECENT FILE LIST", "File 0", "/d/a\r\n[GENERAL]\r\nPort=USB"},
        {"RECENT FILE LIST", "File 0", "/d/a\nb.ant"},
        {"RECENT FILE LIST", "File 0", "/d/a\rb.ant"},
        {"GENERAL\n[X]", "Port", "USB"},
        {"GENERAL", "Port\r\nLanguage", "USB"},
    };
    TIniFile ini = Ini();
    for (const Case& c : cases) {
        // Each refused write returns false and leaves the file's bytes as they were.
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.value;
        EXPECT_EQ(IniBytes(), stored) << c.value;
    }
}
