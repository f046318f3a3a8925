/*
 * Tests the text export and import of an antenna: ExportAntennaText writes a CP1252 file with CR
 * LF line ends, headed by the texts, one attenuation line per plane and an Angle header, then one
 * row per degree, and ImportText reads it back into a record reset for a slot, measuring MSP, MSL
 * and the half-power angles again from the levels. TwoPlaneAntenna and EightPatternAntenna build
 * the two layouts, E and H columns or patterns 1 to 8. The tests cover the exact text written,
 * round trips, the locale's decimal separator, and which damage gives FileFormatError and which
 * FileOtherFailure.
 */
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A two-plane antenna: one clear main lobe at 90 degrees in the E plane, a
// silent H plane, and texts with blanks, tabs and several lines.
TAntenna TwoPlaneAntenna() {
    // The E plane peaks at 0 dB at 90 degrees and falls to -2 at 85 and 95 and to -4 at 84 and 96,
    // so the -3 dB points fall halfway between, at 95.5 and 84.5, the half-power angles the round
    // trip expects. The H plane keeps the levels ResetFor gives it, which export writes as 0.00.
    TAntenna a = ResetFor(2);
    a.AntennaType = QStringLiteral("  Horn\t");
    a.Description = QStringLiteral("Line one\r\nLine\ttwo \u00e9");
    a.Author = QStringLiteral(" Lab ");
    a.Comments = QStringLiteral("First\r\nSecond\r\n");
    TPlan& e = a.Plans[1];
    e.Empty = false;
    e.Attenuation = 10.0f;
    std::fill(std::begin(e.Data), std::end(e.Data), -20.0f);
    for (int angle = 85; angle <= 95; ++angle)
        e.Data[angle] = -1.0f;
    e.Data[90] = 0.0f;
    e.Data[85] = e.Data[95] = -2.0f;
    e.Data[84] = e.Data[96] = -4.0f;
    // Rows carry two decimals, so -12.345 is written as -12.35 and comes back as that.
    e.Data[200] = -12.345f;
    a.Plans[2].Attenuation = 2.5f;
    return a;
}

// Eight patterns, each with its own level at its own angle.
TAntenna EightPatternAntenna() {
    // Plane p gets attenuation 1.5 p and level -0.5 p at angle 10 p, for plane 8 an attenuation of
    // 12 and -4 at 80 degrees, so each value shows which plane it came from.
    TAntenna a = ResetFor(7);
    for (int p = 1; p <= PlaneCount; ++p) {
        a.Plans[p].Empty = false;
        a.Plans[p].Attenuation = 1.5f * p;
        a.Plans[p].Data[10 * p] = -0.5f * p;
    }
    return a;
}

QStringList FileLines(const QString& path) {
    // Decodes CP1252 before splitting, so the é in the description compares as one character.
    return SplitTextLines(FromCp1252(ReadBytes(path)));
}

void WriteLines(const QString& path, const QStringList& lines) {
    // Ends every line, the last included, with CR LF as the exporter does.
    WriteBytes(path, ToCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

class AntennaText : public ::testing::Test {
protected:
    // Each import replaces imported with a fresh record for slot, 6 unless given, so nothing from
    // an earlier import carries over.
    int Import(const QString& path, int slot = 6) {
        imported = ResetFor(slot);
        return imported.ImportText(path);
    }

    ScopedLocale point{QLocale::c()};
    TempFolder folder;
    QString path = folder.File(QStringLiteral("antenna.txt"));
    TAntenna imported;
};

} // namespace

TEST_F(AntennaText, ExportWritesTextsAttenuationsHeaderAndRows) {
    const TAntenna a = TwoPlaneAntenna();
    ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    // The single-line texts are trimmed at both ends, the tab inside the description is dropped,
    // 10 is written without decimals and each row gives its levels with two.
    const QStringList expectedHead = {
        QStringLiteral("Kor-Wave ORBITSCAN File 1.2"),
        QStringLiteral("Antenna Type : Horn"),
        QString(),
        QStringLiteral("Description"),
        QStringLiteral("Line one"),
        QStringLiteral("Linetwo \u00e9"),
        QString(),
        QStringLiteral("Author : Lab"),
        QStringLiteral("Comments : First"),
        QStringLiteral("Second"),
        QString(),
        QStringLiteral("P - E - attenuation : 10"),
        QStringLiteral("P - H - attenuation : 2.5"),
        QString(),
        QStringLiteral("Angle\tE\tH"),
        QStringLiteral("0\t-20.00\t0.00"),
    };
    const QStringList lines = FileLines(path);
    ASSERT_EQ(lines.size(), 15 + AngleCount);
    EXPECT_EQ(lines.mid(0, expectedHead.size()), expectedHead);
    EXPECT_EQ(lines[15 + 200], QStringLiteral("200\t-12.35\t0.00"));
    EXPECT_EQ(lines.last(), QStringLiteral("359\t-20.00\t0.00"));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.contains("Linetwo \xe9\r\n")) << "CP1252 text, CR LF line ends";
    EXPECT_TRUE(bytes.endsWith("0.00\r\n"));
}

TEST_F(AntennaText, TwoPlaneRoundTripRecomputesTheMeasurements) {
    const TAntenna a = TwoPlaneAntenna();
    ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    ASSERT_EQ(Import(path), FileOk);

    EXPECT_EQ(imported.FileName, path);
    EXPECT_TRUE(imported.Untitled) << "a later save asks for a name";
    EXPECT_EQ(imported.AntennaType, QStringLiteral("Horn"));
    // The description comes back with a CR LF after its last line; the empty line below it ends
    // the section.
    EXPECT_EQ(imported.Description, QStringLiteral("Line one\r\nLinetwo \u00e9\r\n"));
    EXPECT_EQ(imported.Author, QStringLiteral("Lab"));
    EXPECT_EQ(imported.Comments, QStringLiteral("First\r\nSecond\r\n"));
    EXPECT_TRUE(imported.EHPlanes);
    // Only the E plane holds a pattern; the H plane is empty and hidden, yet its attenuation of
    // 2.5 is kept.
    EXPECT_EQ(imported.PlanCount, 1);
    EXPECT_FALSE(imported.Empty);

    const TPlan& e = imported.Plans[1];
    EXPECT_FALSE(e.Empty);
    EXPECT_TRUE(e.Visible);
    EXPECT_EQ(e.Attenuation, 10.0f);
    EXPECT_EQ(e.Data[200], -12.35f) << "levels come back rounded to two decimals";
    EXPECT_EQ(e.MSL, 0.0f);
    EXPECT_EQ(e.MSP, 90);
    EXPECT_FLOAT_EQ(e.HalfPower1, 95.5f);
    EXPECT_FLOAT_EQ(e.HalfPower2, 84.5f);

    const TPlan& h = imported.Plans[2];
    EXPECT_TRUE(h.Empty) << "all levels exactly 0";
    EXPECT_FALSE(h.Visible);
    EXPECT_EQ(h.Attenuation, 2.5f);
}

TEST_F(AntennaText, EightPatternRoundTrip) {
    const TAntenna a = EightPatternAntenna();
    ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    const QStringList lines = FileLines(path);
    // With eight patterns the header and attenuation lines use 1 to 8 instead of E and H, and 1.5
    // × 8 = 12 is written without decimals.
    EXPECT_TRUE(lines.contains(QStringLiteral("Angle\t1\t2\t3\t4\t5\t6\t7\t8")));
    EXPECT_TRUE(lines.contains(QStringLiteral("P - 8 - attenuation : 12")));

    // Slot 2 still gives eight patterns, so the layout is taken from the file's header, not from
    // the slot.
    ASSERT_EQ(Import(path, 2), FileOk);
    EXPECT_FALSE(imported.EHPlanes);
    EXPECT_EQ(imported.PlanCount, 8);
    for (int p = 1; p <= PlaneCount; ++p) {
        EXPECT_EQ(imported.Plans[p].Attenuation, 1.5f * p) << p;
        EXPECT_EQ(imported.Plans[p].Data[10 * p], -0.5f * p) << p;
        EXPECT_EQ(imported.Plans[p].MSP, 0) << "levels never rise above 0 dB";
    }
}

TEST_F(AntennaText, DescriptionIsCutAtItsEmptyLineAndEmptyStaysEmpty) {
    TAntenna a = TwoPlaneAntenna();
    // The empty line inside the description ends it on import, so "Lost" is dropped while the
    // Author line after it is still found.
    a.Description = QStringLiteral("Keep\r\n\r\nLost");
    ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    ASSERT_EQ(Import(path), FileOk);
    EXPECT_EQ(imported.Description, QStringLiteral("Keep\r\n"));

    a.Description.clear();
    ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    ASSERT_EQ(Import(path), FileOk);
    EXPECT_TRUE(imported.Description.isEmpty());
    EXPECT_EQ(imported.Author, QStringLiteral("Lab"));
}

TEST_F(AntennaText, NumbersFollowTheUsersDecimalSeparator) {
    TAntenna a = TwoPlaneAntenna();
    {
        ScopedLocale comma{QLocale(QLocale::French)};
        ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
        const QStringList lines = FileLines(path);
        EXPECT_TRUE(lines.contains(QStringLiteral("P - H - attenuation : 2,5")));
        EXPECT_TRUE(lines.contains(QStringLiteral("200\t-12,35\t0,00")));
        ASSERT_EQ(Import(path), FileOk);
        EXPECT_EQ(imported.Plans[1].Data[200], -12.35f);
        EXPECT_EQ(imported.Plans[2].Attenuation, 2.5f);
    }
    EXPECT_EQ(Import(path), FileOtherFailure) << "comma in an H attenuation, point system";

    // With attenuation 3 the H line has no separator left, so only the comma levels fail, and the
    // result becomes FileFormatError instead of FileOtherFailure.
    a.Plans[2].Attenuation = 3.0f;
    {
        ScopedLocale comma{QLocale(QLocale::French)};
        ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
    }
    EXPECT_EQ(Import(path), FileFormatError) << "comma levels, point system";
}

// Numbers in a file are ASCII whatever the locale shows on screen (a minus
// U+2212, Arabic or Persian digits); only the decimal separator is the
// locale's, or a point where code page 1252 has no room for it.
TEST_F(AntennaText, NumbersAreAsciiWithTheLocalesDecimalSeparator) {
    const struct {
        const char* locale;
        const char* row;
        const char* attenuation;
    } cases[] = {
        {"sv_SE", "200\t-12,35\t0,00", "P - H - attenuation : 2,5"},
        {"fi_FI", "200\t-12,35\t0,00", "P - H - attenuation : 2,5"},
        {"nb_NO", "200\t-12,35\t0,00", "P - H - attenuation : 2,5"},
        {"ar_EG", "200\t-12.35\t0.00", "P - H - attenuation : 2.5"},
        {"fa_IR", "200\t-12.35\t0.00", "P - H - attenuation : 2.5"},
        {"hi_IN", "200\t-12.35\t0.00", "P - H - attenuation : 2.5"},
        {"de_DE", "200\t-12,35\t0,00", "P - H - attenuation : 2,5"},
        {"fr_FR", "200\t-12,35\t0,00", "P - H - attenuation : 2,5"},
        {"en_US", "200\t-12.35\t0.00", "P - H - attenuation : 2.5"},
    };
    const TAntenna a = TwoPlaneAntenna();
    // Export and import run under the same locale, so the separator written is the one read back.
    for (const auto& c : cases) {
        ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        ASSERT_EQ(ExportAntennaText(&a, path), FileOk);
        const QStringList lines = FileLines(path);
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.row))) << c.locale;
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.attenuation))) << c.locale;
        ASSERT_EQ(Import(path), FileOk) << c.locale;
        EXPECT_EQ(imported.Plans[1].Data[200], -12.35f) << c.locale;
        EXPECT_EQ(imported.Plans[2].Attenuation, 2.5f) << c.locale;
    }
}

TEST_F(AntennaText, ExportThenImportGivesTheLevelsBackInEveryLocale) {
    // Levels have at most two decimals, plane 1 from 0 down to -25.13 and plane 2 from -0.25 to
    // 0.24, so the two-decimal rows are expected to give every float back unchanged.
    TAntenna a = ResetFor(2);
    for (int angle = 0; angle < AngleCount; ++angle) {
        a.Plans[1].Data[angle] = static_cast<float>(-(angle * 7 % 3000) / 100.0);
        a.Plans[2].Data[angle] = static_cast<float>((angle % 50) / 100.0 - 0.25);
    }
    a.Plans[1].Attenuation = 0.1f;  // fifteen significant digits
    a.Plans[2].Attenuation = 1e-5f; // an exponent
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // More than 100 locales are required so the loop can't pass by covering almost none.
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& l : locales) {
        ScopedLocale locale{l};
        const std::string name = l.name().toStdString();
        ASSERT_EQ(ExportAntennaText(&a, path), FileOk) << name;
        const QByteArray bytes = ReadBytes(path);
        EXPECT_TRUE(
            std::all_of(bytes.begin(), bytes.end(), [](char b) { return b > 0 && b != '?'; }))
            << name << " writes a character code page 1252 cannot hold";
        ASSERT_EQ(Import(path), FileOk) << name;
        EXPECT_EQ(imported.Plans[1].Attenuation, 0.1f) << name;
        EXPECT_EQ(imported.Plans[2].Attenuation, 1e-5f) << name;
        for (int p = 1; p <= 2; ++p) {
            EXPECT_TRUE(std::equal(std::begin(a.Plans[p].Data), std::end(a.Plans[p].Data),
                                   std::begin(imported.Plans[p].Data)))
                << name << " plane " << p;
        }
    }
}

TEST_F(AntennaText, DamagedTextsGiveFormatErrorOrOtherFailure) {
    // Each case starts from the lines of TwoPlaneAntenna and replaces one line found by its exact
    // text.
    const QStringList exported = AntennaTextLines(TwoPlaneAntenna());
    const qsizetype header = exported.indexOf(QStringLiteral("Angle\tE\tH"));
    const auto replaced = [&](const QString& from, const QString& to) {
        QStringList lines = exported;
        lines[lines.indexOf(from)] = to;
        return lines;
    };
    // The head is kept but the header and every row carry the E column alone; a single column is
    // refused even when header and rows agree.
    QStringList oneColumn = exported.mid(0, header);
    oneColumn << QStringLiteral("Angle\tE");
    for (int angle = 0; angle < AngleCount; ++angle)
        oneColumn << QString::number(angle) + QStringLiteral("\t-1.00");
    // Eight level columns under a header whose only label is 1.
    QStringList eightOnOneLabel = AntennaTextLines(EightPatternAntenna());
    eightOnOneLabel[eightOnOneLabel.indexOf(QStringLiteral("Angle\t1\t2\t3\t4\t5\t6\t7\t8"))] =
        QStringLiteral("Angle\t1");

    // A word in plane 3's attenuation is a FileFormatError, while a word in the E attenuation, and
    // a description or comments still open at the end of the file, give FileOtherFailure.
    const struct {
        const char* what;
        QStringList lines;
        int result;
    } cases[] = {
        {"no Angle line", replaced("Angle\tE\tH", "Angel\tE\tH"), FileFormatError},
        {"first label neither E nor 1", replaced("Angle\tE\tH", "Angle\tX\tH"), FileFormatError},
        {"header and rows of E alone", oneColumn, FileFormatError},
        // The first label must end at a tab, whatever the rows hold.
        {"header of E alone over two columns", replaced("Angle\tE\tH", "Angle\tE"),
         FileFormatError},
        {"header of 1 alone over eight columns", eightOnOneLabel, FileFormatError},
        {"last row missing", exported.mid(0, exported.size() - 1), FileFormatError},
        {"row without its angle", replaced("7\t-20.00\t0.00", "x\t-20.00\t0.00"), FileFormatError},
        {"level that is no number", replaced("7\t-20.00\t0.00", "7\t-20.00\tlow"), FileFormatError},
        {"unknown plane label", replaced("P - H - attenuation : 2.5", "P - X - attenuation : 2.5"),
         FileFormatError},
        {"attenuation line without its prefix", replaced("P - H - attenuation : 2.5", "H"),
         FileFormatError},
        {"numbered attenuation that is no number",
         replaced("P - H - attenuation : 2.5", "P - 3 - attenuation : ten"), FileFormatError},
        {"E attenuation that is no number",
         replaced("P - E - attenuation : 10", "P - E - attenuation : ten"), FileOtherFailure},
        {"description running past the end", {"Description", "one"}, FileOtherFailure},
        {"comments running past the end", {"Comments : one", "two"}, FileOtherFailure},
        {"empty file", {}, FileFormatError},
    };
    for (const auto& c : cases) {
        WriteLines(path, c.lines);
        EXPECT_EQ(Import(path), c.result) << c.what;
    }
    // A file that does not exist also gives FileOtherFailure, not a format error.
    EXPECT_EQ(Import(folder.File(QStringLiteral("missing.txt"))), FileOtherFailure);
}

TEST(ChangeExtension, KeepsTheNameUpToItsFirstDot) {
    const struct {
        const char* name;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/home/lab/Anten1.ant", "txt", "Anten1.txt"},
        {"my.horn.ant", "txt", "my.txt"},
        {"/home/lab.d/plain", "ant", "ant"},
        {"trailing.", "ant", "trailing.ant"},
    };
    // The directory is dropped and the name is cut at its first dot, so my.horn.ant becomes
    // my.txt, and a name ending in a dot keeps that dot.
    for (const auto& c : cases)
        EXPECT_EQ(ChangeExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.expected))
            << c.name;
}
