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

TPlaneReference NecCut(const std::array<float, AngleCount>& levels, ReferenceCut cut) {
    TPlaneReference reference;
    reference.source = TPlaneReference::Source::Nec;
    reference.cut = cut;
    reference.necLevels = levels;
    return reference;
}

} // namespace

TEST(NecDeck, KeepsTheDeckUpToEnWithTheTwoCutsInsteadOfItsRequests) {
    const QByteArray deck = "CM test\r\nCE\r\nGW 1 5 0 0 -1 0 0 1 0.01\r\nGE 0\r\nrp 0 91 1 1000 0 "
                            "0 1 0\r\nXQ\r\nEX 0 1 3 0 1 0\r\nEN\r\nGW 2 5 0 0 0 1 1 1 0.01\r\n";
    EXPECT_EQ(NecPatternDeck(deck), QByteArray("CM test\nCE\nGW 1 5 0 0 -1 0 0 1 0.01\nGE 0\n"
                                               "EX 0 1 3 0 1 0\n"
                                               "RP 0 360 1 0 0 0 1 0\nRP 0 1 360 0 90 0 0 1\n"
                                               "EN\n"));
}

TEST(NecRunner, HalfWaveDipoleDeckMatchesTheBuiltInDipole) {
    if (QStandardPaths::findExecutable(QLatin1String(NecProgram)).isEmpty())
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
}

TEST(NecRunner, EachFailureHasItsCause) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString deck = Example("dipole.nec");
    const QString sleeper = Write(folder, "sleeper", "#!/bin/sh\nexec sleep 60\n", true);
    // nec2c -i DECK -o OUT: the stand-ins write to their fourth argument.
    const QString silent =
        Write(folder, "silent", "#!/bin/sh\necho 'no patterns here' > \"$4\"\n", true);
    const QString talker = Write(folder, "talker", "#!/bin/sh\nexec yes pattern > \"$4\"\n", true);
    NecRunLimits quick;
    quick.timeLimitMs = 300;
    NecRunLimits small;
    small.outputLimitBytes = 1 << 20;

    EXPECT_EQ(RunNecDeck(deck, QStringLiteral("orbitscan-no-such-nec2c")).failure,
              NecFailure::Missing);
    EXPECT_EQ(RunNecDeck(deck, folder.filePath(QStringLiteral("absent"))).failure,
              NecFailure::Missing);
    EXPECT_EQ(RunNecDeck(folder.filePath(QStringLiteral("absent.nec"))).failure,
              NecFailure::DeckUnreadable);
    EXPECT_EQ(RunNecDeck(deck, sleeper, quick).failure, NecFailure::TimedOut);
    EXPECT_EQ(RunNecDeck(deck, silent).failure, NecFailure::NoPatterns);
    EXPECT_EQ(RunNecDeck(deck, talker, small).failure, NecFailure::OutputTooLarge);

    if (QStandardPaths::findExecutable(QLatin1String(NecProgram)).isEmpty())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    const QString bad = Write(folder, "bad.nec", "CM bad wire\nCE\nGW 1 abc\nGE 0\nEN\n");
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
                 {NecFailure::OutputTooLarge, 561}, {NecFailure::DeckUnreadable, 562}};
    for (const auto& c : cases) {
        NecRun run;
        run.failure = c.failure;
        EXPECT_EQ(NecFailureMessage(QStringLiteral("/d/a.nec"), run),
                  QStringLiteral("/d/a.nec\r") + Text(c.text));
        EXPECT_FALSE(Text(c.text).isEmpty());
    }
}
