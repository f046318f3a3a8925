#include "platform/SingleInstance.h"
#include "../support/WaitUntil.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {
constexpr char WindowClass[] = "ORBITSCAN v1.1 Main Frame";
}

TEST(SingleInstance, NobodyListeningMeansNoRunningCopy) {
    SingleInstance probe(QString::fromLatin1("some other window class"));
    EXPECT_FALSE(probe.NotifyRunningCopy());
}

// This test plays the running copy; the real program started a second time
// must knock once and end by itself with success, showing nothing.
TEST(SingleInstance, SecondStartOfTheProgramRaisesTheRunningCopyAndEnds) {
    SingleInstance running(QString::fromLatin1(WindowClass));
    int raised = 0;
    ASSERT_TRUE(running.Listen([&] { ++raised; }));

    QProcess second;
    second.start(QString::fromUtf8(ORBITSCN_PATH), {});
    ASSERT_TRUE(second.waitForStarted(HangBoundMs));
    ASSERT_TRUE(WaitUntil([&] { return second.state() == QProcess::NotRunning; }))
        << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitUntil([&] { return raised != 0; }));
    EXPECT_EQ(raised, 1);
}
