/*
 * Tests the MSI exchange format: a NAME line, a GAIN line, an optional COMMENT line, then
 * HORIZONTAL and VERTICAL blocks of 360 angle-and-loss lines. Export goes through
 * ExportAntennaMsi, whose lines match AntennaMsiLines and are written as CP1252 with CR LF
 * endings. Import goes through ImportMsiStream, fed from memory by the fixture's Read overloads,
 * or through ImportExchangeFile for files on disk. Levels travel as losses below each plane's
 * peak, so a round trip keeps only levels relative to that peak, floored at -30 dB. The vertical
 * block fills plane 1 and the horizontal block fills plane 2.
 */
#include "ExchangeSamples.h"
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/Cp1252.h"
#include "antenna/ExchangeFormats.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A block key and one line per angle, made by line(angle).
QStringList Block(const QString& key, const std::function<QString(int)>& line) {
    // The key comes first, then line(0) to line(AngleCount - 1) in rising order, so a block made
    // here is complete and ordered unless a test edits it.
    QStringList lines{key};
    for (int angle = 0; angle < AngleCount; ++angle)
        lines << line(angle);
    return lines;
}

QString Loss(int angle, double loss) {
    // QString::arg ignores the locale, so Loss(3, 1.5) gives "3 1.5" with a point, and a whole
    // loss loses its decimals, as in "3 2".
    return QStringLiteral("%1 %2").arg(angle).arg(loss);
}

// What the bench can vouch for, relative to the plane's highest such level.
float RelativeLevel(const TPlan& plan, int angle) {
    // NaN, both infinities and anything below -30 all count as -30, matching the 30.00 losses the
    // export writes for them.
    const auto floored = [](float v) { return std::isfinite(v) ? std::max(v, -30.0f) : -30.0f; };
    // Starting the peak at -30 keeps it defined even for a plane whose every level is floored.
    float peak = -30.0f;
    for (float v : plan.Data)
        peak = std::max(peak, floored(v));
    // Example: plane 1 of aboveFullScale peaks at 10 at angle 0; at 300, 10 - 300/7 is about
    // -32.9, floored to -30, minus the peak is -40, and that clamps to -30.
    return std::max(floored(plan.Data[angle]) - peak, -30.0f);
}

class ExchangeMsi : public ::testing::Test {
protected:
    // Resets imported for slot, 2 unless given, before reading, so nothing from an earlier read
    // survives into the result.
    int Read(const QByteArray& bytes, int slot = 2) {
        return ReadExchangeBytes(ImportMsiStream, bytes, imported, slot);
    }
    int Read(const QStringList& lines) {
        // Joins with CR LF and ends the last line with one too, then encodes as CP1252; an empty
        // list therefore yields a single CR LF.
        return Read(ToCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // Gives every test the C locale; tests that need another locale nest their own.
    ScopedLocale point{QLocale::c()};
    TempFolder folder;
    QString path = folder.File(QStringLiteral("antenna.msi"));
    // Target of every read; Read or ResetFor replaces its contents before each use.
    TAntenna imported;
};

} // namespace

TEST_F(ExchangeMsi, WritesTheHeaderAndLossesBelowEachPlanesPeak) {
    const TAntenna a = SeamAntenna();
    ASSERT_EQ(ExportAntennaMsi(&a, path), FileOk);
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.contains("COMMENT First Second \xe9\r\n")) << "CP1252, CR LF";
    // E's last angle: -0.5 minus the 1e-05 peak is 0.50001, written as 0.50, and the file ends
    // with CR LF.
    EXPECT_TRUE(bytes.endsWith("\r\n359 0.50\r\n")) << "E: -0.5 at 359 below the 1e-05 peak";
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Three header lines, two blocks of a key plus 360 levels, and the empty string the split
    // leaves after the final CR LF: 3 + 722 + 1 = 726.
    ASSERT_EQ(lines.size(), 3 + 2 * (1 + AngleCount) + 1);
    // The type's CR LF becomes a space, and the comment's line breaks join into one line with the
    // trailing one dropped. H at angle 0 is -3, which lies 3.00 below its 0 dB peak at 359.
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"NAME Horn X-band", "GAIN 0 dBi", "COMMENT First Second \u00e9",
                           "HORIZONTAL 360", "0 3.00"}));
    const struct {
        int line;
        const char* text;
    } rows[] = {
        // H plane: NaN and the infinities sit at the floor, 30 dB below the 0 dB peak.
        {4 + 100, "100 30.00"},
        {4 + 101, "101 30.00"},
        {4 + 102, "102 30.00"},
        {4 + 359, "359 0.00"},
        {364, "VERTICAL 360"},
        // E plane, peak 1e-05 at 102.
        {365 + 0, "0 0.00"},
        {365 + 3, "3 4.00"},
        {365 + 100, "100 12.35"},
        {365 + 101, "101 30.00"},
        {365 + 200, "200 20.00"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(lines[r.line], QString::fromLatin1(r.text)) << r.line;

    ScopedLocale comma{QLocale(QLocale::French)};
    // Compares the first 725 lines, leaving out the empty string the split adds after the final CR
    // LF; under French the decimals must still use a point.
    EXPECT_EQ(AntennaMsiLines(a).mid(0, lines.size() - 1), lines.mid(0, lines.size() - 1))
        << "a point whatever the locale";
}

TEST_F(ExchangeMsi, NameIsTheTypeElseTheFileNameBeforeItsFirstDot) {
    // Whitespace around the type is trimmed and a tab becomes a space. Without a type, the name is
    // the last path part up to its first dot, so a dot in a folder name does not count. With
    // neither, the name is ORBITSCAN.
    const struct {
        const char* type;
        const char* fileName;
        const char* name;
    } cases[] = {
        {" Yagi\t5 ", "/lab/horn.ant", "NAME Yagi 5"},
        {"", "/lab/my.horn.ant", "NAME my"},
        {"", "/lab.d/plain", "NAME plain"},
        {"", "", "NAME ORBITSCAN"},
    };
    for (const auto& c : cases) {
        TAntenna a = SeamAntenna();
        a.AntennaType = QString::fromLatin1(c.type);
        a.FileName = QString::fromLatin1(c.fileName);
        // Without comments there is no COMMENT line, so the HORIZONTAL key moves up to index 2.
        a.Comments.clear();
        const QStringList lines = AntennaMsiLines(a);
        EXPECT_EQ(lines[0], QString::fromLatin1(c.name)) << c.fileName;
        EXPECT_EQ(lines[2], QStringLiteral("HORIZONTAL 360")) << "no COMMENT without comments";
    }
}

TEST_F(ExchangeMsi, RoundTripKeepsLevelsRelativeToThePeakToTwoDecimals) {
    TAntenna onlyH = SeamAntenna();
    // Clearing plane 1 leaves the H plane alone, so one plane is expected back.
    ClearPlan(onlyH.Plans[1]);
    TAntenna twoPatterns = EightPatternsSomeEmpty();
    ClearPlan(twoPatterns.Plans[3]);
    ClearPlan(twoPatterns.Plans[8]);
    // Plane 2 held only a stray level at 30 while marked empty; marking it filled makes planes 1
    // and 2 the two patterns an MSI file can hold.
    twoPatterns.Plans[2].Empty = false;
    TAntenna aboveFullScale = ResetFor(3);
    for (int angle = 0; angle < AngleCount; ++angle) {
        // Plane 1 falls from 10 dB at angle 0 by 1/7 dB a degree, so past 210 degrees it lies more
        // than 30 dB below its peak and must come back clamped at -30.
        aboveFullScale.Plans[1].Data[angle] = static_cast<float>(10.0 - angle / 7.0);
        // Plane 2 stays between -29 and about -27.77 dB, so every level is within 30 dB of its own
        // peak.
        aboveFullScale.Plans[2].Data[angle] = static_cast<float>(-29.0 + (angle % 11) * 0.123);
    }
    aboveFullScale.Plans[1].Empty = aboveFullScale.Plans[2].Empty = false;
    const struct {
        const char* what;
        TAntenna antenna;
        int planCount;
    } antennas[] = {
        {"lobe across the seam, NaN and infinities at the floor", SeamAntenna(), 2},
        {"H plane alone", onlyH, 1},
        {"phased array with patterns 1 and 2", twoPatterns, 2},
        {"peak above 0 dB: what falls more than 30 dB below clamps", aboveFullScale, 2},
        {"flat pattern", AllZeroPattern(), 1},
    };
    // Each locale, including those with a decimal comma, writes and reads the same five antennas.
    for (const char* locale : {"C", "fr_FR", "de_DE"}) {
        ScopedLocale scoped{QLocale(QString::fromLatin1(locale))};
        for (const auto& a : antennas) {
            SCOPED_TRACE(std::string(locale) + ": " + a.what);
            ASSERT_EQ(ExportAntennaMsi(&a.antenna, path), FileOk);
            // The target is reset for slot 6, yet planes 3 onward must come back empty.
            imported = ResetFor(6);
            ASSERT_EQ(ImportExchangeFile(imported, path, ExchangeFormat::Msi), FileOk);
            EXPECT_TRUE(imported.EHPlanes) << "a vertical and a horizontal cut";
            EXPECT_TRUE(imported.Untitled);
            EXPECT_EQ(imported.PlanCount, a.planCount);
            for (int p = 1; p <= 2; ++p) {
                const TPlan& written = a.antenna.Plans[p];
                EXPECT_EQ(imported.Plans[p].Empty, written.Empty) << p;
                if (written.Empty)
                    continue;
                float worst = 0;
                for (int angle = 0; angle < AngleCount; ++angle) {
                    worst = std::max(worst, std::fabs(imported.Plans[p].Data[angle] -
                                                      RelativeLevel(written, angle)));
                }
                // Two decimals err by at most half of 0.01 dB; the extra 1e-5 covers float
                // rounding.
                EXPECT_LE(worst, 0.005f + 1e-5f) << p;
                EXPECT_GE(*std::min_element(std::begin(imported.Plans[p].Data),
                                            std::end(imported.Plans[p].Data)),
                          -30.0f)
                    << p;
            }
            for (int p = 3; p <= PlaneCount; ++p)
                EXPECT_TRUE(imported.Plans[p].Empty) << p;
        }
    }
    ASSERT_EQ(ExportAntennaMsi(&antennas[0].antenna, path), FileOk);
    ASSERT_EQ(ImportExchangeFile(imported, path, ExchangeFormat::Msi), FileOk);
    EXPECT_EQ(imported.Plans[1].MSP, 0) << "0 dB at 0 and the 1e-05 peak at 102 both read 0 dB";
    // H's only 0 dB level is at 359, since its NaN and infinities came back at the floor.
    EXPECT_EQ(imported.Plans[2].MSP, 359);
}

TEST_F(ExchangeMsi, AntennaWithPatternsBeyondTheSecondIsRefused) {
    // Writing the file first lets the test show that a refused export leaves it untouched.
    WriteBytes(path, "before");
    const TAntenna eight = EightPatternsSomeEmpty();
    // Planes 3 and 8 hold patterns beyond the two planes MSI takes, so the antenna is refused
    // before anything is written, as is a null antenna.
    EXPECT_FALSE(MsiHoldsAntenna(eight));
    EXPECT_TRUE(AntennaMsiLines(eight).isEmpty());
    EXPECT_EQ(ExportAntennaMsi(&eight, path), FileWriteFailed);
    EXPECT_EQ(ExportAntennaMsi(nullptr, path), FileWriteFailed);
    EXPECT_EQ(ReadBytes(path), QByteArray("before"));
    EXPECT_TRUE(MsiHoldsAntenna(SeamAntenna()));
}

TEST_F(ExchangeMsi, ReadsTheVariantsOfPlanningTools) {
    // Keys match whatever their case. Header lines from Make to Polarisation go to Description in
    // order, each ending in CR LF. X_CUSTOM and the blank line appear nowhere in the result.
    QStringList lines{
        "name Panel 1710 \u00e9",
        "Make Kathrein",
        "FREQUENCY 1800",
        "h_width 65",
        "Gain 17.5 dBd",
        "tilt ELECTRICAL",
        "Polarisation +45",
        "comment first",
        "COMMENT second",
        "X_CUSTOM 12",
        "",
    };
    // Horizontal: no count, angles last to first with decimals, tabs.
    lines << "horizontal";
    for (int angle = AngleCount - 1; angle >= 0; --angle)
        lines << QStringLiteral("%1.0\t%2").arg(angle).arg(angle / 10.0);
    lines << Block("Vertical\t360", [](int a) {
        // Loss is 0.5 everywhere except 45 dB at 10, beyond the floor, and -1 at 20, which becomes
        // the plane's maximum.
        return Loss(a, a == 10 ? 45.0 : a == 20 ? -1.0 : 0.5);
    });
    ASSERT_EQ(Read(lines), FileOk);
    EXPECT_EQ(imported.AntennaType, QStringLiteral("Panel 1710 \u00e9"));
    EXPECT_EQ(imported.Description,
              QStringLiteral("Make Kathrein\r\nFREQUENCY 1800\r\nh_width 65\r\nGain 17.5 dBd\r\n"
                             "tilt ELECTRICAL\r\nPolarisation +45\r\n"));
    EXPECT_EQ(imported.Comments, QStringLiteral("first\r\nsecond"));
    EXPECT_TRUE(imported.EHPlanes);
    EXPECT_EQ(imported.PlanCount, 2);
    EXPECT_FLOAT_EQ(imported.Plans[2].Data[123], -12.3f);
    EXPECT_EQ(imported.Plans[2].Data[359], -30.0f) << "35.9 dB below clamps at the floor";
    EXPECT_EQ(imported.Plans[1].Data[10], -30.0f);
    EXPECT_EQ(imported.Plans[1].Data[20], 1.0f) << "a negative loss lies above the peak";
    EXPECT_EQ(imported.Plans[1].MSP, 20);
    EXPECT_EQ(imported.Plans[1].MSL, 1.0f);
    EXPECT_TRUE(imported.Plans[1].Visible);

    // UTF-8 with a byte order mark and bare LF line ends, holding only a vertical block of 1 dB
    // losses.
    const QByteArray utf8 =
        "\xEF\xBB\xBFNAME \xC3\xA9\n" +
        Block("VERTICAL 360", [](int a) { return Loss(a, 1); }).join('\n').toLatin1();
    ASSERT_EQ(Read(utf8), FileOk);
    EXPECT_EQ(imported.AntennaType, QStringLiteral("\u00e9")) << "UTF-8 after a BOM";
    EXPECT_TRUE(imported.Plans[2].Empty) << "no HORIZONTAL block";
    EXPECT_EQ(imported.PlanCount, 1);
    EXPECT_EQ(imported.Plans[1].Data[0], -1.0f);
}

TEST_F(ExchangeMsi, MalformedFilesAreFormatErrors) {
    const QStringList good = QStringList{"NAME x"} +
                             Block("HORIZONTAL 360", [](int a) { return Loss(a, 1.5); }) +
                             Block("VERTICAL 360", [](int a) { return Loss(a, 2); });
    // Copies good with the first line equal to from replaced; "7 1.5" matches only in the
    // horizontal block, because the vertical one holds "7 2".
    const auto replaced = [&good](const char* from, const char* to) {
        QStringList lines = good;
        const qsizetype at = lines.indexOf(QString::fromLatin1(from));
        EXPECT_GE(at, 0) << from;
        lines[at] = QString::fromLatin1(to);
        return lines;
    };
    QStringList cut = good;
    // Removes "359 1.5", the line just before the vertical key, so the horizontal block is one
    // level short.
    cut.removeAt(cut.indexOf(QStringLiteral("VERTICAL 360")) - 1);
    // The key's case differs, yet a second horizontal block is still a duplicate.
    QStringList twice = good + Block("horizontal 360", [](int a) { return Loss(a, 0); });
    // In "angle twice", 7 becomes a second 6, which also leaves 7 missing; "cut short by the end"
    // drops the vertical block's 359 line.
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"count other than 360", replaced("HORIZONTAL 360", "HORIZONTAL 720")},
        {"count that is no number", replaced("HORIZONTAL 360", "HORIZONTAL all")},
        {"block cut short by the next key", cut},
        {"block cut short by the end", good.mid(0, good.size() - 1)},
        {"a level line after the last block", good + QStringList{"0 0"}},
        {"angle twice", replaced("7 1.5", "6 1.5")},
        {"angle 360", replaced("7 1.5", "360 1.5")},
        {"angle between degrees", replaced("7 1.5", "7.5 1.5")},
        {"loss that is no number", replaced("7 1.5", "7 low")},
        {"loss that is no finite number", replaced("7 1.5", "7 nan")},
        {"decimal comma", replaced("7 1.5", "7 1,5")},
        {"three fields", replaced("7 1.5", "7 1.5 0")},
        {"angle alone", replaced("7 1.5", "7")},
        {"block twice", twice},
        {"no block at all", {"NAME x", "GAIN 0 dBi"}},
        {"empty file", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.lines), FileFormatError) << c.what;
    EXPECT_EQ(Read(good), FileOk);

    // A QBuffer that was never opened cannot be read, and that is reported as another failure
    // rather than a format error.
    QBuffer closed;
    EXPECT_EQ(ImportMsiStream(imported, closed), FileOtherFailure);
}
