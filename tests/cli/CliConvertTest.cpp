#include "CliRun.h"
#include "antenna/AntennaFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct RoundTrip {
    const char* extension;
    // Largest difference of a level after the trip, in dB.
    double tolerance;
    // The format keeps levels relative to each pattern's peak only.
    bool relative;
    // The format keeps the four texts.
    bool texts;
};

// The text export writes two decimals; CSV the shortest text of the very
// float; MSI Planet two decimals of the loss below the peak.
const RoundTrip RoundTrips[] = {
    {"txt", 0.005 + 1e-6, false, true},
    {"csv", 0.0, false, false},
    {"msi", 0.005 + 1e-6, true, false},
    {"pln", 0.005 + 1e-6, true, false},
};

float Peak(const TPlan& plan) {
    return *std::max_element(std::begin(plan.Data), std::end(plan.Data));
}

void ExpectSameLevels(const TAntenna& before, const TAntenna& after, const RoundTrip& trip) {
    ASSERT_EQ(after.PlanCount, before.PlanCount);
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        const TPlan& a = before.Plans[plane];
        const TPlan& b = after.Plans[plane];
        ASSERT_EQ(b.Empty, a.Empty) << "plane " << plane;
        if (a.Empty)
            continue;
        const double offsetA = trip.relative ? Peak(a) : 0.0;
        const double offsetB = trip.relative ? Peak(b) : 0.0;
        for (int angle = 0; angle < AngleCount; ++angle)
            ASSERT_NEAR(b.Data[angle] - offsetB, a.Data[angle] - offsetA, trip.tolerance)
                << "plane " << plane << " angle " << angle;
    }
}

// The text import ends each block of lines with a line break.
std::string Text(QString text) {
    while (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.toStdString();
}

void ExpectSameTexts(const TAntenna& before, const TAntenna& after) {
    EXPECT_EQ(Text(after.AntennaType), Text(before.AntennaType));
    EXPECT_EQ(Text(after.Description), Text(before.Description));
    EXPECT_EQ(Text(after.Author), Text(before.Author));
    EXPECT_EQ(Text(after.Comments), Text(before.Comments));
}

} // namespace

// ant -> each format -> ant: the levels come back within the format's
// precision, and the texts where the format keeps them. MSI Planet holds the
// two planes of an E/H antenna only.
TEST(CliConvert, RoundTripsKeepTheLevelsWithinEachFormatsPrecision) {
    QTemporaryDir folder;
    for (const RoundTrip& trip : RoundTrips) {
        for (const QString& name : ExampleNames()) {
            SCOPED_TRACE(name.toStdString() + " via " + trip.extension);
            const std::unique_ptr<TAntenna> original = ReadWithProgram(ExamplePath(name));
            ASSERT_TRUE(original);
            if (trip.relative && original->PlanCount > 2)
                continue;
            const QString middle = folder.filePath(name + u'.' + QLatin1String(trip.extension));
            const QString back = folder.filePath(name + QStringLiteral(".back.ant"));
            const CliRun there =
                RunOrbitscan({QStringLiteral("convert"), ExamplePath(name), middle});
            ASSERT_EQ(there.exitCode, 0) << there.err.toStdString();
            const CliRun again = RunOrbitscan({QStringLiteral("convert"), middle, back});
            ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
            const std::unique_ptr<TAntenna> result = ReadWithProgram(back);
            ASSERT_TRUE(result);
            ExpectSameLevels(*original, *result, trip);
            if (trip.texts)
                ExpectSameTexts(*original, *result);
        }
    }
}

// An antenna file of an older layout is written in the current one, with its
// patterns and texts.
TEST(CliConvert, OlderAntennaFilesAreWrittenInTheCurrentLayout) {
    QTemporaryDir folder;
    const QString old = QStringLiteral(ANTENNA_FIXTURES "/old-0.5.ant");
    const QString current = folder.filePath(QStringLiteral("current.ant"));
    const CliRun run = RunOrbitscan({QStringLiteral("convert"), old, current});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(current);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadFileString(file), QString::fromLatin1(CurrentFileMagic));
    const std::unique_ptr<TAntenna> before = ReadWithProgram(old);
    const std::unique_ptr<TAntenna> after = ReadWithProgram(current);
    ASSERT_TRUE(before && after);
    ExpectSameLevels(*before, *after, {"ant", 0.0, false, true});
    ExpectSameTexts(*before, *after);
}

// What cannot be converted fails with a message and leaves no output file.
TEST(CliConvert, FailuresSayWhyAndWriteNothing) {
    QTemporaryDir folder;
    const QString horn = ExamplePath(QStringLiteral("horn.ant"));
    const struct {
        QString input;
        QString output;
        const char* message;
    } cases[] = {
        {horn, folder.filePath(QStringLiteral("horn.xyz")), "cannot tell the format"},
        {QStringLiteral("no-such-antenna.ant"), folder.filePath(QStringLiteral("out.txt")),
         "no-such-antenna.ant: "},
        {ExamplePath(QStringLiteral("phased-array.ant")), folder.filePath(QStringLiteral("p.msi")),
         "not 8 patterns"},
        {horn, folder.filePath(QStringLiteral("no-folder/horn.txt")), "cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const CliRun run = RunOrbitscan({QStringLiteral("convert"), c.input, c.output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(c.output));
    }
}
