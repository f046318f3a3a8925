/*
 * Exercises opening an antenna file without a window. ReadAntennaForSlot reads the file for a
 * slot, and ReportReadFailure turns a failing result into a warning box. ChooseTargetSlot picks
 * the slot a read antenna goes to and recolours its planes. MessageRecorder captures each box, so
 * the tests compare texts, captions and flags. Files are built in a TempFolder from fixtures,
 * damaged by editing bytes, or written by the program's own exporters.
 */
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/OpenAntenna.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <gtest/gtest.h>

namespace {

// Tab indexes handed to ChooseTargetSlot as the current tab.
constexpr int TabFolders12 = 0;
constexpr int TabFolders34 = 1;
constexpr int TabFolder5 = 2;

// Reads a file for a slot and reports a failure, as the open procedure does.
std::unique_ptr<TAntenna> Read(const QString& file, int slot) {
    // Reports only when no antenna came back; warnings for a file that did load come from the
    // reading itself, as the full-scale test shows.
    std::unique_ptr<TAntenna> antenna;
    const int result = ReadAntennaForSlot(file, slot, antenna);
    if (!antenna)
        ReportReadFailure(file, result);
    return antenna;
}

class OpenAntenna : public ::testing::Test {
protected:
    ScopedLocale point{QLocale::c()};
    MessageRecorder messages;
    TempFolder folder;
};

} // namespace

TEST_F(OpenAntenna, FailedReadsTellTheFileNameACarriageReturnAndTheMessage) {
    const QString notAntenna = folder.File(QStringLiteral("notes.ant"));
    // A five-byte file string and nothing more is not an antenna file: message 259.
    WriteBytes(notAntenna, QByteArray("\x05\0hello", 7));
    const QString noAngle = folder.File(QStringLiteral("noangle.txt"));
    // Only the text header line, with no angle rows after it.
    WriteBytes(noAngle, "Kor-Wave ORBITSCAN File 1.2\r\n");
    const QString damaged = folder.File(QStringLiteral("damaged.ant"));
    // Chopping the last byte truncates a data file, which gives the same message 267 as the text
    // file without angles.
    WriteBytes(damaged, Fixture(QStringLiteral("known-1.2.ant")).chopped(1));
    const struct {
        QString file;
        int message;
    } cases[] = {
        {notAntenna, 259}, {folder.File(QStringLiteral("missing.ant")), 260}, {noAngle, 267},
        {damaged, 267},    {folder.File(QStringLiteral("missing.txt")), 268},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        EXPECT_EQ(Read(c.file, 2), nullptr);
        ASSERT_EQ(recorder.Messages().size(), 1) << c.message;
        EXPECT_EQ(recorder.Messages()[0].text, c.file + u'\r' + Text(c.message));
        EXPECT_EQ(recorder.Messages()[0].caption, Text(250));
        // Every failure box has caption 250, an OK button and a warning icon.
        EXPECT_EQ(recorder.Messages()[0].flags, unsigned{MB_OK | MB_ICONWARNING});
    }
}

TEST_F(OpenAntenna, AbandonedLoadShowsOnlyItsOwnError) {
    QByteArray bytes = Fixture(QStringLiteral("known-1.2.ant"));
    // The bytes at 96 become text that is no number. The expected list holds only the conversion
    // error, so ReportReadFailure adds nothing for this result.
    bytes.replace(96, 2, "ab");
    const QString path = folder.File(QStringLiteral("bad.ant"));
    WriteBytes(path, bytes);
    EXPECT_EQ(Read(path, 2), nullptr);
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("'ab' is not a valid floating point value")});
}

TEST_F(OpenAntenna, ReaderFollowsTheNameEndingInTxtInAnyCase) {
    const TAntenna two = ResetFor(2);
    // An upper-case .TXT still selects the text reader.
    const QString text = folder.File(QStringLiteral("EXPORT.TXT"));
    ASSERT_EQ(ExportAntennaText(&two, text), FileOk);
    const std::unique_ptr<TAntenna> fromText = Read(text, 2);
    ASSERT_NE(fromText, nullptr);
    EXPECT_TRUE(fromText->Untitled) << "read as text";

    // Only the last extension counts, so a .txt inside the name leaves it a data file.
    const QString data = folder.File(QStringLiteral("data.txt.ant"));
    WriteBytes(data, Fixture(QStringLiteral("old-1.0.ant")));
    const std::unique_ptr<TAntenna> fromData = Read(data, 2);
    ASSERT_NE(fromData, nullptr);
    EXPECT_FALSE(fromData->Untitled) << "read as an antenna data file";
}

TEST_F(OpenAntenna, MultiPatternFileOnATwoPlaneTabMovesToFolder5Then6ThenIsRefused) {
    const QString path = folder.File(QStringLiteral("array.ant"));
    WriteBytes(path, Fixture(QStringLiteral("known-1.2.ant")));
    // Move and refusal notices separate the path from the message with two carriage returns;
    // failure messages use one.
    const QString moved = path + QStringLiteral("\r\r") + Text(265);
    const QString refused = path + QStringLiteral("\r\r") + Text(266);
    // Slot 6 is folder 5. When it is taken the file goes to slot 7, and when both are taken the
    // target is 0 and a refusal follows the move notice.
    const struct {
        bool slot6Empty;
        bool slot7Empty;
        int target;
        QStringList messages;
    } cases[] = {
        {true, true, 6, {moved}},
        {false, true, 7, {moved}},
        {false, false, 0, {moved, refused}},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        std::unique_ptr<TAntenna> antenna = Read(path, 2);
        ASSERT_NE(antenna, nullptr);
        ASSERT_EQ(antenna->PlanCount, 3);
        EXPECT_EQ(ChooseTargetSlot(*antenna, path, 2, TabFolders12, c.slot6Empty, c.slot7Empty),
                  c.target);
        EXPECT_EQ(recorder.Texts(), c.messages) << c.target;
        // Three patterns are not an E and H pair.
        EXPECT_FALSE(antenna->EHPlanes);
        if (c.target != 0) {
            for (int p = 1; p <= PlaneCount; ++p)
                EXPECT_EQ(antenna->Plans[p].Color, PlaneColor(c.target, p)) << p;
        }
    }
}

TEST_F(OpenAntenna, FileStaysInTheSelectedSlotUnlessItIsAMultiPatternFileOnATwoPlaneTab) {
    const QString two = folder.File(QStringLiteral("two.ant"));
    WriteBytes(two, Fixture(QStringLiteral("old-1.0.ant")));
    std::unique_ptr<TAntenna> antenna = Read(two, 5);
    ASSERT_NE(antenna, nullptr);
    // A two-plane file keeps its slot and stays an E and H pair.
    EXPECT_EQ(ChooseTargetSlot(*antenna, two, 5, TabFolders34, true, true), 5);
    EXPECT_TRUE(antenna->EHPlanes);
    EXPECT_EQ(antenna->Plans[1].Color, PlaneColor(5, 1));
    EXPECT_EQ(antenna->Plans[2].Color, PlaneColor(5, 2));

    const QString many = folder.File(QStringLiteral("many.ant"));
    WriteBytes(many, Fixture(QStringLiteral("known-1.2.ant")));
    antenna = Read(many, 6);
    ASSERT_NE(antenna, nullptr);
    // On the folder 5 tab, a multi-pattern file stays in slot 6 even with slots 6 and 7 taken, and
    // no box is shown at all.
    EXPECT_EQ(ChooseTargetSlot(*antenna, many, 6, TabFolder5, false, false), 6);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Levels above the bench's 0 dB full scale (+20 dB at 40 degrees and 1e30 dB
// at 200 degrees in pattern 1, the fixture's) are damage: opening names the
// file and the first of them, in any of the formats the program reads, and the
// levels stay as read, so that the file saves back unchanged. Less than half
// the text export's 0.01 dB step above it is rounding.
TEST_F(OpenAntenna, ALevelAboveFullScaleIsToldAndKeptAsRead) {
    const QString damaged = folder.File(QStringLiteral("damaged.ant"));
    WriteBytes(damaged, Fixture(QStringLiteral("above-full-scale.ant")));
    // E at 359 degrees at the given level, every other level -3 dB.
    const auto csv = [&](const char* name, const QByteArray& level) {
        QByteArray rows = "Angle,E,H\n";
        for (int angle = 0; angle < AngleCount; ++angle)
            rows += QByteArray::number(angle) + ',' + (angle == 359 ? level : "-3") + ",-3\n";
        const QString path = folder.File(QString::fromLatin1(name));
        WriteBytes(path, rows);
        return path;
    };
    const auto told = [](const QString& file, int degree) {
        return QStringList{file + u'\r' +
                           QStringLiteral("Pattern 1 holds a level above full scale (0 dB) at %1 "
                                          "degrees: the file is damaged. Its levels are kept as "
                                          "read, and no figure is computed from this pattern.")
                               .arg(degree)};
    };
    // The read succeeds and keeps +20 dB at 40, and saving writes the fixture back byte for byte.
    std::unique_ptr<TAntenna> antenna = Read(damaged, 2);
    ASSERT_NE(antenna, nullptr);
    EXPECT_EQ(antenna->Plans[1].Data[40], 20.0f);
    const QString saved = folder.File(QStringLiteral("saved.ant"));
    ASSERT_EQ(SaveAntennaFile(antenna.get(), saved), FileOk);
    EXPECT_EQ(ReadBytes(saved), Fixture(QStringLiteral("above-full-scale.ant")));

    const QString above = csv("above.csv", "0.006");
    // 0.006 is above half of the 0.01 dB step and counts as damage; 0.004 is below it and counts
    // as rounding.
    const QString rounding = csv("rounding.csv", "0.004");
    // The damaged file is reported at 40, the first of its two levels above full scale.
    const struct {
        QString file;
        QStringList told;
    } cases[] = {
        {damaged, told(damaged, 40)},
        {above, told(above, 359)},
        {rounding, {}},
    };
    for (const auto& c : cases) {
        // Read reports nothing for a file that loads, so any text recorded here comes from the
        // reading.
        MessageRecorder recorder;
        ASSERT_NE(Read(c.file, 2), nullptr);
        EXPECT_EQ(recorder.Texts(), c.told);
    }
}
