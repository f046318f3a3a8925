#include "../support/WaitUntil.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The window tree of the X server this test runs on.
QString WindowTree() {
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    tree.waitForFinished(HangBoundMs);
    return QString::fromLocal8Bit(tree.readAllStandardOutput());
}

} // namespace

// The real program on a real X server: its main window appears, titled
// ORBITSCAN.
TEST(ProgramUnderXvfb, MainWindowOpensTitledOrbitscan) {
    QProcess program;
    program.start(QString::fromUtf8(ORBITSCN_PATH), {});
    ASSERT_TRUE(program.waitForStarted(HangBoundMs));

    QString tree;
    EXPECT_TRUE(WaitUntil([&] {
        tree = WindowTree();
        return tree.contains(QLatin1String("\"ORBITSCAN\"")) ||
               program.state() == QProcess::NotRunning;
    }));
    EXPECT_TRUE(tree.contains(QLatin1String("\"ORBITSCAN\""))) << tree.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);

    program.terminate();
    program.waitForFinished(HangBoundMs);
}
