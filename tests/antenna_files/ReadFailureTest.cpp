#include "ExchangeSamples.h"
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "antenna/Cp1252.h"
#include "antenna/ExchangeFormats.h"
#include "antenna/OpenAntenna.h"
#include "platform/Textes.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <ostream>

// Readable messages in the test output.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

QByteArray TextBytes(const QStringList& lines) {
    return ToCp1252(JoinTextLines(lines));
}

QByteArray AntennaBytes(const TAntenna& antenna) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteAntennaStream(antenna, buffer));
    return buffer.data();
}

// The text export of a two-plane antenna and the index of its "Angle" line.
QStringList ExportedText(qsizetype& header) {
    const QStringList lines = AntennaTextLines(ResetFor(2));
    header = lines.indexOf(QStringLiteral("Angle\tE\tH"));
    EXPECT_GE(header, 0);
    return lines;
}

// A file that cannot be read, as the user sees it: message number, then the
// reason with its values in place.
struct DamagedFile {
    QString name;
    QByteArray bytes;
    int message;
    QString reason;
};

std::vector<DamagedFile> DamagedFiles() {
    std::vector<DamagedFile> files;
    const QByteArray known = Fixture(QStringLiteral("known-1.2.ant"));
    files.push_back({"short.ant", known.chopped(1), 267,
                     QStringLiteral("The file ends early, after %1 bytes.").arg(known.size() - 1)});
    // The antenna type's length, right after the 29 bytes of the magic string.
    QByteArray negative = known;
    negative.replace(29, 2, "\xff\xff");
    files.push_back({"negative.ant", negative, 267,
                     QStringLiteral("At byte 29, the text length -1 is out of range.")});
    TAntenna farPeak = ResetFor(2);
    farPeak.Plans[2].MSP = 400;
    files.push_back(
        {"peak.ant", AntennaBytes(farPeak), 267,
         QStringLiteral(
             "Pattern 2: the position of the maximum, 400, is out of range (0 to 359).")});

    files.push_back(
        {"foreign.txt", "Kor-Wave ORBITSCAN File 1.2\r\nhello\r\n", 267,
         QStringLiteral("No line begins with \"Angle\": the table of levels is missing.")});
    qsizetype header = 0;
    QStringList text = ExportedText(header);
    text[header + 1 + 5] = QStringLiteral("5\tabc\t-3");
    files.push_back({"level.txt", TextBytes(text), 267,
                     QStringLiteral("Line %1: \"abc\" is not a number.").arg(header + 7)});
    text = ExportedText(header).first(header + 1 + 100);
    files.push_back({"cut.txt", TextBytes(text), 267,
                     QStringLiteral("The file ends at line %1, before the levels of angle 100.")
                         .arg(text.size())});
    files.push_back(
        {"open.txt", "Kor-Wave ORBITSCAN File 1.2\r\nDescription\r\nno end", 268,
         QStringLiteral("The block that starts at line 3 has no blank line to end it.")});

    QStringList csv = AntennaCsvLines(SeamAntenna());
    csv[11] = QStringLiteral("10,-1");
    files.push_back({"fields.csv", TextBytes(csv), 267,
                     QStringLiteral("Line 12 has 2 fields where 3 are needed.")});
    csv = AntennaCsvLines(SeamAntenna());
    csv[4] = csv[3];
    files.push_back({"twice.csv", TextBytes(csv), 267, QStringLiteral("Line 5 repeats angle 2.")});
    files.push_back({"foreign.csv", "name,value\r\nhorn,3\r\n", 267,
                     QStringLiteral("Line 1 is not the header of the levels: Angle, then E and H "
                                    "or 1 to 8.")});

    files.push_back(
        {"none.msi", "NAME Horn\r\nGAIN 0 dBi\r\n", 267,
         QStringLiteral(
             "No pattern block: the file has neither a HORIZONTAL nor a VERTICAL block.")});
    files.push_back({"short.msi", "NAME Horn\r\nHORIZONTAL 360\r\n0 0\r\n1 0.5\r\n", 267,
                     QStringLiteral("The HORIZONTAL block ends early, after 2 of its 360 lines.")});
    files.push_back({"loss.pln", "vertical\r\n0 zero\r\n", 267,
                     QStringLiteral("Line 2: \"0 zero\" is not an angle from 0 to 359 followed "
                                    "by a loss in dB.")});
    return files;
}

class ReadFailure : public ::testing::Test {
protected:
    // What opening the file tells the user.
    QStringList Opened(const QString& path) {
        MessageRecorder recorder;
        std::unique_ptr<TAntenna> antenna;
        TReadFailure why;
        const int result = ReadAntennaForSlot(path, 2, antenna, &why);
        EXPECT_EQ(antenna, nullptr);
        ReportReadFailure(path, result, why);
        return recorder.Texts();
    }

    ScopedLocale point{QLocale::c()};
    TempFolder folder;
};

} // namespace

// Every reader says what is wrong with a damaged or foreign file on a second
// line under the message that it cannot be read.
TEST_F(ReadFailure, DamagedFilesTellWhatIsWrongUnderTheMessage) {
    for (const DamagedFile& file : DamagedFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        const QString path = folder.File(file.name);
        WriteBytes(path, file.bytes);
        EXPECT_EQ(Opened(path),
                  QStringList{path + u'\r' + Text(file.message) + u'\n' + file.reason});
    }
}

// The reason is in the user's language, and a text quoted from the file stays
// as it is, on one line and cut short.
TEST_F(ReadFailure, TheReasonIsInTheUsersLanguageAndQuotesTheFileSafely) {
    const QString path = folder.File(QStringLiteral("level.csv"));
    QStringList csv = AntennaCsvLines(SeamAntenna());
    csv[2] = QStringLiteral("1,%2 and %1\x01 then forty more characters or so,0");
    WriteBytes(path, TextBytes(csv));

    LanguageOffset = 1000;
    const QStringList french = Opened(path);
    LanguageOffset = 0;
    EXPECT_EQ(french, QStringList{path + u'\r' + TextAt(1000, 267) +
                                  QStringLiteral("\nLigne 3 : \"%2 and %1  then forty more "
                                                 "characters or\u2026\" n'est pas un nombre.")});
}
