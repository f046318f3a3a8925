#include "../main/MainWindowFixture.h"
#include "../main/SimulatedBench.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How many of this program's open file descriptors name the device.
int DescriptorsOn(const QByteArray& device) {
    const QString target = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            ++count;
    }
    return count;
}

} // namespace

// Acquisition > Disconnect lets the module's device go: the program holds no
// descriptor on it once disconnected, and Connect opens it again.
TEST_F(MainWindowFixture, DisconnectClosesTheModulesDevice) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    EXPECT_EQ(DescriptorsOn(bench.device), 1);

    w.Mnu_DisconnectClick();
    EXPECT_FALSE(Connected);
    EXPECT_EQ(DescriptorsOn(bench.device), 0);

    ASSERT_TRUE(ConnectNow(w));
    EXPECT_EQ(DescriptorsOn(bench.device), 1);
    w.Mnu_DisconnectClick();
    EXPECT_EQ(DescriptorsOn(bench.device), 0);
    EXPECT_TRUE(asked.empty());
}
