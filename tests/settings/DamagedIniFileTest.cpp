/*
 * Checks that reading a damaged profile file gives the default for each setting it cannot plainly
 * read and the value of each line it still holds whole. It also checks that writing one key into
 * such a file changes only that key's bytes.
 */
#include "IniFixture.h"

#include "platform/Textes.h"
#include "settings/PopupHints.h"

namespace {

// The fixed seed makes the garbage the same on every run.
QByteArray Garbage(int size) {
    QByteArray bytes(size, '\0');
    quint32 state = 2024;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The defaults match those that a missing file gives: port type 3 at address 0, language offset 0,
// Step3D 10 and no recent file.
struct Expected {
    int portType = 3;
    int portAddress = 0;
    int languageOffset = 0;
    int step3D = 10;
    QString recentFile0;
};

// Non-default language and port values are set first, so a reading that left them untouched would
// fail the checks. In every case the hints are expected on.
void ExpectSettings(const Expected& expected, const char* what) {
    LanguageOffset = 4000;
    SetPort(2, 0x278);
    const TIniWindowSettings settings = ReadIniFile();
    EXPECT_EQ(PortType, expected.portType) << what;
    EXPECT_EQ(PortAddress, expected.portAddress) << what;
    EXPECT_EQ(LanguageOffset, expected.languageOffset) << what;
    EXPECT_EQ(settings.Step3D, expected.step3D) << what;
    EXPECT_EQ(settings.RecentFiles[0], expected.recentFile0) << what;
    EXPECT_TRUE(ApplicationShowsHints()) << what;
}

} // namespace

// A damaged profile file gives the defaults for whatever it does not plainly
// hold, and the values of the lines it still holds whole.
TEST_F(IniFixture, DamagedFilesGiveDefaultsAndTheLinesTheyHoldWhole) {
    // A two-MiB line of 'x', used without a line end in two of the cases.
    const QByteArray hugeLine(2 * 1024 * 1024, 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        Expected expected;
    } cases[] = {
        {"empty", "", {}},
        {"truncated in a value",
         "[GENERAL]\r\nPort=LPT2\r\n[PREFERENCES]\r\nLanguage=Ital",
         {2, 0, 0, 10, {}}},
        {"truncated in a section name", "[GENERAL]\r\nPort=LPT2\r\n[PREFERE", {2, 0, 0, 10, {}}},
        {"binary garbage", Garbage(64 * 1024), {}},
        {"garbage between sections",
         "[GENERAL]\r\nPort=LPT2\r\n" + Garbage(4096) +
             "\r\n[PREFERENCES]\r\n3D Resolution=Low\r\n",
         {2, 0, 0, 20, {}}},
        {"a line of megabytes",
         "[PREFERENCES]\r\n" + hugeLine + "\r\nLanguage=Italiano\r\n",
         {3, 0, 3000, 10, {}}},
        {"megabytes and no line end", hugeLine, {}},
        {"a value of megabytes",
         "[RECENT FILE LIST]\r\nFile 0=" + hugeLine,
         {3, 0, 0, 10, QString(1023, u'x')}},
        {"NUL bytes",
         QByteArray("[GENERAL]\r\nPort=LPT2") + '\0' + "\r\nPort Address=3BC\r\n",
         {1, 0x3BC, 0, 10, {}}},
        {"bytes the code page leaves undefined",
         "[PREFERENCES]\r\nLanguage=Fran\x81\x8D\x8F\x90\x9D"
         "ais\r\n[RECENT FILE LIST]\r\n"
         "File 0=/D/\x81\x9D.ANT\r\n",
         {3, 0, 0, 10, QString::fromUtf16(u"/D/\u0081\u009D.ANT")}},
    };
    // Each case overwrites the file and reads all settings back. For example, Port=LPT2 followed
    // by a NUL is not read as LPT2, so it gives type 1 with the address on the next whole line.
    for (const auto& c : cases) {
        WriteIni(c.bytes);
        ExpectSettings(c.expected, c.what);
    }
}

// Rewriting one key keeps every other byte of a damaged file, even the bytes
// the code page leaves undefined.
TEST_F(IniFixture, AWriteIntoADamagedFileKeepsItsOtherBytes) {
    // Newlines in the garbage become spaces, so that garbage cannot split into lines of its own.
    const QByteArray damaged = "[GENERAL]\r\nPort=LPT1\r\n" + Garbage(2048).replace('\n', ' ') +
                               "\r\nFile 0=/D/\x81\x8D\x8F\x90\x9D.ANT\r\n";
    WriteIni(damaged);
    ASSERT_TRUE(
        TIniFile(QString::fromLatin1(IniFileName))
            .WriteString(QStringLiteral("GENERAL"), QStringLiteral("Port"), QStringLiteral("USB")));
    // Only the value of Port may differ between the file before and after the write.
    QByteArray expected = damaged;
    expected.replace("Port=LPT1", "Port=USB");
    EXPECT_EQ(IniBytes(), expected);
}
