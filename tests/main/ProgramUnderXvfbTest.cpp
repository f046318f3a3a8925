#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window tree of the X server this test runs on.
QString WindowTree() {
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    tree.waitForFinished(5000);
    return QString::fromLocal8Bit(tree.readAllStandardOutput());
}

} // namespace

// The real program on a real X server: its main window appears, titled
// ORBITSCAN.
TEST(ProgramUnderXvfb, MainWindowOpensTitledOrbitscan) {
    QProcess program;
    program.start(QString::fromUtf8(ORBITSCN_PATH), {});
    ASSERT_TRUE(program.waitForStarted(5000));

    QElapsedTimer clock;
    clock.start();
    QString tree;
    while (clock.elapsed() < 20000) {
        tree = WindowTree();
        if (tree.contains(QLatin1String("\"ORBITSCAN\"")))
            break;
        QTest::qWait(100);
    }
    EXPECT_TRUE(tree.contains(QLatin1String("\"ORBITSCAN\""))) << tree.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);

    program.terminate();
    program.waitForFinished(5000);
}
