#include "analysis/NecRunner.h"
#include "analysis/MainLobe.h"
#include "analysis/ReferenceShape.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Example(const char* name) {
    return QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
        .filePath(QStringLiteral("examples/") + QLatin1String(name));
}

// A file of the test's own folder.
QString Write(const QTemporaryDir& folder, const char* name, const QByteArray& content,
              bool executable = false) {
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool HasNec2c() {
    return !QStandardPaths::findExecutable(QLatin1String(NecProgram)).isEmpty();
}

TPlaneReference NecCut(const std::array<float, AngleCount>& levels, ReferenceCut cut) {
    TPlaneReference reference;
    reference.source = TPlaneReference::Source::Nec;
    reference.cut = cut;
    reference.necLevels = levels;
    return reference;
}

// A half-wave dipole along z at 300 MHz (wavelength 1 m), fed at its centre.
const QByteArray DipoleWire = "GW 1 21 0 0 -0.25 0 0 0.25 0.001\nGE 0\n";
const QByteArray DipoleFeed = "EX 0 1 11 0 1 0\n";
const QByteArray OneFrequency = "FR 0 1 0 0 299.792458 0\n";

} // namespace

TEST(NecDeck, KeepsTheDeckUpToEnWithTheTwoCutsInsteadOfItsRequests) {
    const QByteArray deck = "CM test\r\nCE\r\nGW 1 5 0 0 -1 0 0 1 0.01\r\nGE 0\r\nrp 0 91 1 1000 0 "
                            "0 1 0\r\nXQ\r\nEX 0 1 3 0 1 0\r\nFR 0,3,0,0,150,50\r\nEN\r\n"
                            "GW 2 5 0 0 0 1 1 1 0.01\r\n";
    const NecPreparedDeck prepared = PrepareNecDeck(deck);
    // The comments go (no text of the user's in the engine's output), the
    // FR card asks for its first frequency only.
    EXPECT_EQ(prepared.text, QByteArray("CE\nGW 1 5 0 0 -1 0 0 1 0.01\nGE 0\n"
                                        "EX 0 1 3 0 1 0\nFR 0 1 0 0 150 50\n"
                                        "RP 0 181 2 0 0 0 1 180\nRP 0 1 360 0 90 0 0 1\n"
                                        "EN\n"));
    EXPECT_TRUE(prepared.excited);
    EXPECT_EQ(prepared.frequencies, 3);
    EXPECT_EQ(prepared.firstMHz, 150.0);
    EXPECT_FALSE(PrepareNecDeck("CE\n" + DipoleWire + OneFrequency + "EN\n").excited);
}

TEST(NecRunner, HalfWaveDipoleDeckMatchesTheBuiltInDipole) {
    if (!HasNec2c())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    const NecRun run = RunNecDeck(Example("dipole.nec"));
    ASSERT_EQ(run.failure, NecFailure::None) << run.detail.toStdString();

    TPlaneReference model;
    model.model.kind = ReferenceKind::Dipole;
    model.model.length = HalfWaveDipoleLength;
    const auto builtIn = AlignedReferenceLevels(ReferenceShape(model), 0.0);
    const ReferenceShape e(NecCut(run.cuts.e, ReferenceCut::E));
    // The wire lies along z: broadside at θ = 90 degrees.
    EXPECT_NEAR(e.PeakAngle(), 90.0, 0.5);
    const auto nec = AlignedReferenceLevels(e, 0.0);
    float lobeLevels[AngleCount];
    std::copy(builtIn.begin(), builtIn.end(), lobeLevels);
    for (const int k : MainLobeDegrees(lobeLevels))
        EXPECT_NEAR(nec[k], builtIn[k], 0.5) << k << " degrees";
    // The H cut is the circle round the wire.
    const auto [low, high] = std::minmax_element(run.cuts.h.begin(), run.cuts.h.end());
    EXPECT_LT(*high - *low, 0.01);
    EXPECT_TRUE(NecRunNotice(Example("dipole.nec"), run).isEmpty());
}

// Decks as users write them, through the real engine: accepted with their
// two cuts, or refused with the reason.
TEST(NecRunner, DecksAcceptedWithTheirCutsOrRefusedWithAReason) {
    if (!HasNec2c())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    const struct {
        const char* name;
        QByteArray deck;
        NecFailure failure;
        const char* detail;
        int frequencies;
        bool lowerHalfMissing;
    } cases[] = {
        {"no EX card", "CE\n" + DipoleWire + OneFrequency, NecFailure::NoExcitation, "", 1, false},
        // 300 MHz, then 900 MHz where the wire is 1.5 wavelengths long.
        {"two frequencies", "CE\n" + DipoleWire + DipoleFeed + "FR 0 2 0 0 299.792458 599.584916\n",
         NecFailure::None, "", 2, false},
        // A quarter-wave monopole over a perfect ground: the engine gives the
        // upper half space only.
        {"a ground",
         "CM monopole\nCE\nGW 1 11 0 0 0 0 0 0.25 0.001\nGE 1\nGN 1\nEX 0 1 1 0 1 0\n" +
             OneFrequency,
         NecFailure::None, "", 1, true},
        {"comments holding a table's heading",
         "CM ---------- RADIATION PATTERNS -----------\nCM  THETA PHI\nCE\n" + DipoleWire +
             DipoleFeed + OneFrequency,
         NecFailure::None, "", 1, false},
        // The engine echoes the faulty card after its error line.
        {"an unknown geometry card",
         "CE\nGW 1 21 0 0 -0.25 0 0 0.25 0.001\nXY 1 2 3\nGE 0\n" + DipoleFeed, NecFailure::Refused,
         "GEOMETRY DATA CARD ERROR", 1, false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(folder, "deck.nec", c.deck + "EN\n");
        const NecRun run = RunNecDeck(path);
        EXPECT_EQ(run.failure, c.failure) << run.detail.toStdString();
        EXPECT_EQ(run.detail, QLatin1String(c.detail));
        if (run.failure != NecFailure::None || c.failure != NecFailure::None)
            continue;
        EXPECT_EQ(run.frequencies, c.frequencies);
        EXPECT_EQ(run.cuts.lowerHalfMissing, c.lowerHalfMissing);
        EXPECT_EQ(NecRunNotice(path, run).isEmpty(), c.frequencies == 1 && !c.lowerHalfMissing);
        const auto& e = run.cuts.e;
        // A half-wave dipole, or a monopole with its image: the field goes
        // as cos(π/2 cos θ) / sin θ, 1 at θ = 90 and 0.444 / 0.707 = 0.628
        // at θ = 45, -4.04 dB (at 900 MHz it would be +2.85 dB).
        EXPECT_NEAR(e[45] - e[90], -4.04, 0.2);
        EXPECT_NEAR(e[315], e[45], 0.01); // both sides of the zenith
        // Both cuts pass through θ = 90, φ = 0: the same level, as long as
        // both are of the same frequency.
        EXPECT_NEAR(run.cuts.h[0], e[90], 0.01);
        if (c.lowerHalfMissing) {
            EXPECT_TRUE(std::all_of(e.begin() + 91, e.begin() + 270,
                                    [](float db) { return db == NecNoFieldDb; }));
        } else {
            EXPECT_NEAR(e[135], e[45], 0.01);
        }
    }
}

TEST(NecRunner, RunsInATemporaryFolderOfALongPath) {
    if (!HasNec2c())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The engine keeps 80 characters of a file name: a temporary folder
    // here is longer than that on its own.
    const QString longFolder = base.filePath(QString(90, QLatin1Char('t')));
    ASSERT_TRUE(QDir().mkpath(longFolder));
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(longFolder));
    const NecRun run = RunNecDeck(Example("dipole.nec"));
    if (hadTemp)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(run.failure, NecFailure::None) << run.detail.toStdString();
}

TEST(NecRunner, ReadsOnlyARegularFileAsADeck) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString standIn =
        Write(folder, "silent", "#!/bin/sh\necho 'no patterns here' > \"$4\"\n", true);
    const QString pipe = folder.filePath(QStringLiteral("deck.nec"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A runner that opened the pipe would wait for a writer: this one gives
    // it a deck, so that reading the pipe shows as a deck taken instead of a
    // test that never ends.
    std::thread writer([&pipe] {
        QFile end(pipe);
        if (end.open(QIODevice::WriteOnly))
            end.write("CE\nEN\n");
    });
    const NecRun run = RunNecDeck(pipe, standIn);
    // Releases the writer when the runner left the pipe alone.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(reader);
    EXPECT_EQ(run.failure, NecFailure::DeckNotAFile);
    EXPECT_EQ(RunNecDeck(folder.path(), standIn).failure, NecFailure::DeckNotAFile);
}

TEST(NecRunner, EachFailureHasItsCause) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString deck = Example("dipole.nec");
    // nec2c -i DECK -o OUT: the stand-ins write to their fourth argument.
    const struct {
        const char* name;
        QByteArray script;
        NecFailure failure;
        const char* detail;
    } standIns[] = {
        {"sleeper", "exec sleep 60", NecFailure::TimedOut, ""},
        {"silent", "echo 'no patterns here' > \"$4\"", NecFailure::NoPatterns, ""},
        {"talker", "exec yes pattern > \"$4\"", NecFailure::OutputTooLarge, ""},
        // Its messages first, the output file when it said nothing.
        {"complainer",
         "echo 'cannot read the deck' >&2\necho 'ERROR IN THE OUTPUT' > \"$4\"\nexit 2",
         NecFailure::Refused, "cannot read the deck"},
        {"mute", "echo 'ERROR IN THE OUTPUT' > \"$4\"\nexit 1", NecFailure::Refused,
         "ERROR IN THE OUTPUT"},
        {"crasher", "echo 'HALF A TABLE' > \"$4\"\nkill -SEGV $$", NecFailure::Crashed,
         "HALF A TABLE"},
    };
    NecRunLimits limits;
    limits.timeLimitMs = 300;
    limits.outputLimitBytes = 1 << 20;
    for (const auto& s : standIns) {
        SCOPED_TRACE(s.name);
        const QString program = Write(folder, s.name, "#!/bin/sh\n" + s.script + "\n", true);
        // Only the sleeper may meet the short time limit.
        NecRunLimits these = limits;
        if (s.failure != NecFailure::TimedOut)
            these.timeLimitMs = NecRunLimits{}.timeLimitMs;
        const NecRun run = RunNecDeck(deck, program, these);
        EXPECT_EQ(run.failure, s.failure);
        EXPECT_EQ(run.detail, QLatin1String(s.detail));
    }

    const QString silent = folder.filePath(QStringLiteral("silent"));
    // A program that is there but cannot run: its interpreter is missing.
    const QString broken = Write(folder, "broken", "#!/no/such/interpreter\n", true);
    const QString large =
        Write(folder, "large.nec", "CE\n" + QByteArray((4 << 20) + 1, ' ') + "\nEN\n");
    EXPECT_EQ(RunNecDeck(deck, QStringLiteral("orbitscan-no-such-nec2c")).failure,
              NecFailure::Missing);
    EXPECT_EQ(RunNecDeck(deck, folder.filePath(QStringLiteral("absent"))).failure,
              NecFailure::Missing);
    EXPECT_EQ(RunNecDeck(deck, broken).failure, NecFailure::NotStarted);
    EXPECT_EQ(RunNecDeck(folder.filePath(QStringLiteral("absent.nec")), silent).failure,
              NecFailure::DeckUnreadable);
    EXPECT_EQ(RunNecDeck(large, silent).failure, NecFailure::DeckTooLarge);

    if (!HasNec2c())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    const QString bad =
        Write(folder, "bad.nec", "CM bad wire\nCE\nGW 1 abc\nGE 0\nEX 0 1 1 0 1 0\nEN\n");
    const NecRun refused = RunNecDeck(bad);
    EXPECT_EQ(refused.failure, NecFailure::Refused);
    EXPECT_TRUE(refused.detail.contains(QStringLiteral("ERROR"))) << refused.detail.toStdString();
    const QString message = NecFailureMessage(bad, refused);
    EXPECT_TRUE(message.startsWith(bad + QLatin1Char('\r') + Text(558))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(refused.detail));
}

TEST(NecRunner, MessagesNameTheCause) {
    const struct {
        NecFailure failure;
        int text;
    } cases[] = {{NecFailure::Missing, 557},        {NecFailure::Refused, 558},
                 {NecFailure::TimedOut, 559},       {NecFailure::NoPatterns, 560},
                 {NecFailure::OutputTooLarge, 561}, {NecFailure::DeckUnreadable, 562},
                 {NecFailure::DeckNotAFile, 760},   {NecFailure::DeckTooLarge, 761},
                 {NecFailure::NoExcitation, 762},   {NecFailure::Crashed, 763},
                 {NecFailure::NotStarted, 764}};
    for (const auto& c : cases) {
        NecRun run;
        run.failure = c.failure;
        EXPECT_EQ(NecFailureMessage(QStringLiteral("/d/a.nec"), run),
                  QStringLiteral("/d/a.nec\r") + Text(c.text));
        EXPECT_FALSE(Text(c.text).isEmpty());
    }
}
