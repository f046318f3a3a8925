/*
 * Tests the CSV exchange format: ExportAntennaCsv writes a header of Angle and one label per
 * plane, E and H or patterns 1 to 8, then one row per degree with each level unrounded, and
 * ImportCsvStream, reached through ReadExchangeBytes or ImportExchangeFile, reads it back into a
 * record for a slot. The tests check the text written, bit-exact round trips under several
 * locales, the variants from other CSV writers that are accepted, malformed files that give
 * FileFormatError, and the spread columns that travel after the level columns.
 */
#include "ExchangeSamples.h"
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/ExchangeFormats.h"
#include "antenna/PlaneSpread.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class ExchangeCsv : public ::testing::Test {
protected:
    // Hands bytes to ImportCsvStream through ReadExchangeBytes together with imported and slot, 2
    // unless given.
    int Read(const QByteArray& bytes, int slot = 2) {
        return ReadExchangeBytes(ImportCsvStream, bytes, imported, slot);
    }

    ScopedLocale point{QLocale::c()};
    TempFolder folder;
    QString path = folder.File(QStringLiteral("antenna.csv"));
    TAntenna imported;
};

// A CSV of the given header and one row per angle, made by row(angle).
QByteArray CsvOf(const QString& header, const std::function<QString(int)>& row) {
    // Rows end in CR LF and the text is UTF-8 without a BOM; a row function can add its own line
    // end to make blank lines.
    QString text = header + QStringLiteral("\r\n");
    for (int angle = 0; angle < AngleCount; ++angle)
        text += row(angle) + QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

TEST_F(ExchangeCsv, WritesAHeaderAndOneRowPerDegreeWithExactLevels) {
    const TAntenna two = SeamAntenna();
    ASSERT_EQ(ExportAntennaCsv(&two, path), FileOk);
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith("Angle,E,H\r\n0,0,-3\r\n1,-0.5,-3\r\n")) << "no BOM, CR LF";
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), AngleCount + 2) << "header, 360 rows, nothing after the last break";
    // Levels go out as they are: -12.345 keeps its three decimals, and NaN and the infinities are
    // written as nan, inf and -inf.
    EXPECT_EQ(lines[1 + 100], QStringLiteral("100,-12.345,nan"));
    EXPECT_EQ(lines[1 + 101], QStringLiteral("101,-30,inf"));
    EXPECT_EQ(lines[1 + 102], QStringLiteral("102,1e-05,-inf"));
    EXPECT_EQ(lines[1 + 359], QStringLiteral("359,-0.5,0"));

    const TAntenna eight = EightPatternsSomeEmpty();
    // Row 30 reads plane 1 as -1, plane 3 as -30 and plane 8 as -0.25; the blank cells are planes
    // 2 and 4 to 7.
    EXPECT_EQ(AntennaCsvLines(eight).first(), QStringLiteral("Angle,1,2,3,4,5,6,7,8"));
    EXPECT_EQ(AntennaCsvLines(eight)[1 + 30], QStringLiteral("30,-1,,-30,,,,,-0.25"))
        << "an empty plane has empty cells";
}

TEST_F(ExchangeCsv, RoundTripKeepsEveryLevelBitForBitInEveryLocale) {
    const struct {
        const char* what;
        TAntenna antenna;
        int slot;
        bool ehPlanes;
        int planCount;
    } antennas[] = {
        {"two planes, lobe across the seam, NaN and infinities", SeamAntenna(), 2, true, 2},
        {"eight patterns, some empty", EightPatternsSomeEmpty(), 2, false, 3},
        {"phased array of all zero levels", AllZeroPattern(), 6, false, 1},
    };
    // Each antenna is exported and imported under the same locale, comma-separator locales
    // included, and must come back bit for bit.
    for (const char* locale : {"C", "fr_FR", "de_DE", "ar_EG", "sv_SE"}) {
        ScopedLocale scoped{QLocale(QString::fromLatin1(locale))};
        for (const auto& a : antennas) {
            SCOPED_TRACE(std::string(locale) + ": " + a.what);
            ASSERT_EQ(ExportAntennaCsv(&a.antenna, path), FileOk);
            imported = ResetFor(a.slot);
            ASSERT_EQ(ImportExchangeFile(imported, path, ExchangeFormat::Csv), FileOk);
            EXPECT_EQ(imported.FileName, path);
            EXPECT_TRUE(imported.Untitled) << "a later save asks for an antenna file name";
            EXPECT_EQ(imported.EHPlanes, a.ehPlanes);
            EXPECT_EQ(imported.PlanCount, a.planCount);
            EXPECT_FALSE(imported.Empty);
            // E and H files have two level columns and pattern files eight, so that many planes
            // are compared.
            const int columns = a.ehPlanes ? 2 : PlaneCount;
            for (int p = 1; p <= columns; ++p) {
                const TPlan& x = imported.Plans[p];
                const TPlan& y = a.antenna.Plans[p];
                EXPECT_EQ(x.Empty, y.Empty) << p;
                EXPECT_EQ(x.Visible, !y.Empty) << p;
                if (!y.Empty) {
                    EXPECT_TRUE(SameLevels(x.Data, y.Data)) << p;
                    // MSP and MSL come from measuring the imported levels again, so they are
                    // compared with a measured copy of the original plane.
                    EXPECT_EQ(x.MSP, MeasuredCopy(y).MSP) << "measured from the levels " << p;
                    EXPECT_EQ(x.MSL, MeasuredCopy(y).MSL) << p;
                }
            }
        }
    }
}

TEST_F(ExchangeCsv, ReadsWhatSpreadsheetsAndScriptsWrite) {
    // eh gives E as -a/10 and H as -a, so at angle 200 E is -20 and H is -200, the values the
    // cases expect.
    const auto eh = [](int a) { return QStringLiteral("%1,%2,-%3").arg(a).arg(-a / 10.0).arg(a); };
    const struct {
        const char* what;
        QByteArray bytes;
        bool ehPlanes;
        int plane;
        float at200;
    } cases[] = {
        {"our own layout", CsvOf(QStringLiteral("Angle,E,H"), eh), true, 2, -200.0f},
        {"UTF-8 BOM", "\xEF\xBB\xBF" + CsvOf(QStringLiteral("Angle,E,H"), eh), true, 1, -20.0f},
        {"LF line ends", CsvOf(QStringLiteral("Angle,E,H"), eh).replace("\r\n", "\n"), true, 1,
         -20.0f},
        {"CR line ends", CsvOf(QStringLiteral("Angle,E,H"), eh).replace("\r\n", "\r"), true, 1,
         -20.0f},
        {"blank lines and blanks around fields",
         "\r\n" + CsvOf(QStringLiteral(" angle (deg) , h ,e"),
                        [](int a) {
                            // Each row adds its own CR LF, so a blank line follows every row; the
                            // header names h first, so this first level column, -a/100, is plane 2
                            // and reads -2 at 200.
                            return QStringLiteral(" %1 ,\t%2 , 0 \r\n").arg(a).arg(-a / 100.0);
                        }),
         true, 2, -2.0f},
        {"quoted fields",
         CsvOf(QStringLiteral("\"Angle\",\"E\",\"H\""),
               [](int a) { return QStringLiteral("\"%1\", \"%2\" ,\"0\"").arg(a).arg(-a / 10.0); }),
         true, 1, -20.0f},
        {"rows in reverse order",
         CsvOf(QStringLiteral("Angle,E,H"), [&eh](int a) { return eh(AngleCount - 1 - a); }), true,
         2, -200.0f},
        {"one pattern column, signs and exponents",
         CsvOf(QStringLiteral("ANGLE,5"),
               [](int a) {
                   // -2.5E+1 is -25, and every other row holds +0., a sign and no digits after the
                   // point; the column named 5 fills plane 5 only.
                   return QStringLiteral("%1,%2").arg(a).arg(a == 200 ? QStringLiteral("-2.5E+1")
                                                                      : QStringLiteral("+0."));
               }),
         false, 5, -25.0f},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Read(c.bytes, 6), FileOk) << c.what;
        EXPECT_EQ(imported.EHPlanes, c.ehPlanes) << c.what;
        EXPECT_FLOAT_EQ(imported.Plans[c.plane].Data[200], c.at200) << c.what;
        EXPECT_FALSE(imported.Plans[c.plane].Empty) << c.what;
    }
    // These two checks concern the last case only, the single column named 5.
    EXPECT_EQ(imported.PlanCount, 1) << "only the named column holds a pattern";
    EXPECT_TRUE(imported.Plans[1].Empty);
}

TEST_F(ExchangeCsv, MalformedFilesAreFormatErrors) {
    // Every row of the good file holds -1.5 and -2, so each case changes one row or the header by
    // exact text, and replaced checks that the text is there.
    const QByteArray good = CsvOf(QStringLiteral("Angle,E,H"),
                                  [](int a) { return QStringLiteral("%1,-1.5,-2").arg(a); });
    const auto replaced = [&good](const char* from, const char* to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    // Changing row 7's angle to 6 both repeats 6 and leaves 7 out; "-1,5" reads as one field too
    // many; -1e39 lies beyond the float range, whose largest value is about 3.4e38; and one empty
    // cell is refused although a wholly empty column stands for an empty plane.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", {}},
        {"header only", "Angle,E,H\r\n"},
        {"last row missing", good.chopped(QByteArray("359,-1.5,-2\r\n").size())},
        {"a row too many", good + "0,-1.5,-2\r\n"},
        {"angle twice", replaced("\r\n7,", "\r\n6,")},
        {"angle 360", replaced("\r\n7,", "\r\n360,")},
        {"angle with decimals", replaced("\r\n7,", "\r\n7.0,")},
        {"negative angle", replaced("\r\n7,", "\r\n-7,")},
        {"field missing", replaced("\r\n7,-1.5,-2", "\r\n7,-1.5")},
        {"field too many", replaced("\r\n7,-1.5,-2", "\r\n7,-1.5,-2,")},
        {"decimal comma", replaced("\r\n7,-1.5,-2", "\r\n7,-1,5,-2")},
        {"semicolons", replaced("\r\n7,-1.5,-2", "\r\n7;-1.5;-2")},
        {"level that is no number", replaced("\r\n7,-1.5,", "\r\n7,low,")},
        {"level beyond the float range", replaced("\r\n7,-1.5,", "\r\n7,-1e39,")},
        {"one empty cell in a column of numbers", replaced("\r\n7,-1.5,", "\r\n7,,")},
        {"quote not closed", replaced("\r\n7,-1.5,", "\r\n7,\"-1.5,")},
        {"text after a closing quote", replaced("\r\n7,-1.5,", "\r\n7,\"-1.5\"x,")},
        {"header without Angle", replaced("Angle,", "Degree,")},
        {"unknown plane label", replaced("Angle,E,H", "Angle,E,X")},
        {"plane named twice", replaced("Angle,E,H", "Angle,E,e")},
        {"E and H mixed with pattern numbers", replaced("Angle,E,H", "Angle,E,2")},
        {"pattern 9", replaced("Angle,E,H", "Angle,1,9")},
        {"header of Angle alone", replaced("Angle,E,H", "Angle")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.bytes), FileFormatError) << c.what;

    // A QBuffer that was never opened gives FileOtherFailure, like a file that does not exist.
    QBuffer closed;
    EXPECT_EQ(ImportCsvStream(imported, closed), FileOtherFailure);
    TAntenna missing = ResetFor(2);
    EXPECT_EQ(ImportExchangeFile(missing, folder.File(QStringLiteral("missing.csv")),
                                 ExchangeFormat::Csv),
              FileOtherFailure);
}

TEST_F(ExchangeCsv, FailedWriteKeepsThePreviousFile) {
    // The nullptr case targets the existing file, whose content must survive; the other points
    // into a folder that does not exist.
    WriteBytes(path, "before");
    const TAntenna a = SeamAntenna();
    EXPECT_EQ(ExportAntennaCsv(nullptr, path), FileWriteFailed);
    EXPECT_EQ(ExportAntennaCsv(&a, folder.File(QStringLiteral("no/such/folder.csv"))),
              FileWriteFailed);
    EXPECT_EQ(ReadBytes(path), QByteArray("before"));
}

// The spread of averaged revolutions goes out as extra columns after the
// levels and comes back; a file without them, with columns of a kind this
// reader does not know, or with a damaged spread column reads its levels and
// leaves the spread out.
TEST_F(ExchangeCsv, SpreadColumnsComeBackAndAreIgnoredWhenAbsentOrDamaged) {
    // Only plane 2 gets a spread, so the header carries H_ columns after the level columns and
    // plane 1 reads back without one.
    TAntenna two = SeamAntenna();
    TPlaneSpread spread;
    spread.Revolutions = 10;
    for (int k = 0; k < AngleCount; ++k) {
        spread.Sd[k] = 0.25f + 0.001f * static_cast<float>(k);
        spread.Min[k] = -20.5f;
        spread.Max[k] = -0.125f;
    }
    spread.HalfPowerWidths = {41.5f, 40.25f, 43.0f};
    SetPlaneSpread(two.Plans[2], spread);
    const QStringList lines = AntennaCsvLines(two);
    EXPECT_EQ(lines[0], QStringLiteral("Angle,E,H,H_sd,H_min,H_max,H_revolutions,H_hpw"));
    EXPECT_EQ(lines[1], QStringLiteral("0,0,-3,0.25,-20.5,-0.125,10,41.5"));
    EXPECT_TRUE(lines[1 + 4].endsWith(QStringLiteral(",,"))) << "three widths only";

    const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    ASSERT_EQ(Read(bytes), FileOk);
    const std::optional<TPlaneSpread> back = PlaneSpreadOf(imported.Plans[2]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Revolutions, 10);
    EXPECT_EQ(back->Sd, spread.Sd);
    EXPECT_EQ(back->Min, spread.Min);
    EXPECT_EQ(back->HalfPowerWidths, spread.HalfPowerWidths);
    EXPECT_FALSE(PlaneSpreadOf(imported.Plans[1]));
    EXPECT_EQ(imported.Plans[2].Data[1], -3.0f) << "the levels as before";

    // The word replaces every -20.5 min cell, and 1 replaces the revolution count 10; either way
    // the levels still load and the spread is left out.
    const struct {
        const char* what;
        QByteArray bytes;
    } without[] = {
        {"no extra columns", CsvOf(QStringLiteral("Angle,E,H"),
                                   [](int a) { return QStringLiteral("%1,-1,-2").arg(a); })},
        {"a kind of column unknown here",
         CsvOf(QStringLiteral("Angle,E,H,E_future"),
               [](int a) { return QStringLiteral("%1,-1,-2,x").arg(a); })},
        {"a spread column with a word in it", QByteArray(bytes).replace(",-20.5,", ",low,")},
        {"one revolution", QByteArray(bytes).replace(",-0.125,10,", ",-0.125,1,")},
    };
    for (const auto& c : without) {
        ASSERT_EQ(Read(c.bytes), FileOk) << c.what;
        EXPECT_FALSE(imported.Plans[2].Empty) << c.what;
        EXPECT_FALSE(PlaneSpreadOf(imported.Plans[2])) << c.what;
    }
    // Putting H_sd between E and H makes the whole file a FileFormatError rather than merely
    // dropping the spread.
    EXPECT_EQ(Read(CsvOf(QStringLiteral("Angle,E,H_sd,H"),
                         [](int a) { return QStringLiteral("%1,-1,0,-2").arg(a); })),
              FileFormatError)
        << "level columns come before the extra ones";
}
