/*
 * Drives the connection dialog's Yes button against three kinds of module: the benchsim program on
 * a pseudo-terminal, a pseudo-terminal nobody answers, and a device path that does not exist. The
 * fixture resets the global Connected flag and hooks message boxes, so their texts are collected
 * and answered without a window. Tests then wait on Connected, the host's recorded events, the
 * Wait dialog's visibility and the collected messages to see how the dialog's attempts ended.
 */
#include "connect/Connect.h"
#include "../support/Unminimise.h"
#include "../support/WaitUntil.h"
#include "connect/ConnectionHost.h"
#include "connect/Wait.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "settings/Config.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Records what the connection asks of the main window.
class RecordingHost : public TConnectionHost {
public:
    void SetConnected() override { events << "connected"; }
    void SetDisconnected() override {
        // Clears the global flag as well, so tests that wait on Connected see the disconnection
        // and not only the event.
        Connected = false;
        events << "disconnected";
    }
    void CommunicationFailure() override { events << "failure"; }
    int ShownAttenuation() const override { return 0; }
    void SetBusyPointer(bool busy) override { events << (busy ? "busy" : "idle"); }
    QStringList events;
};

// The simulated module program on a pseudo-terminal, named to the library
// through ORBITSCAN_DAQ_DEVICE.
class SimulatedModule {
public:
    SimulatedModule() {
        process.start(QString::fromUtf8(BENCHSIM_PATH), {});
        EXPECT_TRUE(process.waitForStarted(HangBoundMs));
        // The program prints its device path as its first line; waiting for output first keeps
        // readLine from running before that line is there, and HangBoundMs only bounds a hang.
        EXPECT_TRUE(process.waitForReadyRead(HangBoundMs));
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        // Every connection made while this object lives goes to the simulated module through this
        // variable.
        qputenv("ORBITSCAN_DAQ_DEVICE", device.toLocal8Bit());
    }
    ~SimulatedModule() {
        // The variable is removed before the program stops, so no later connection is pointed at a
        // dead device.
        qunsetenv("ORBITSCAN_DAQ_DEVICE");
        process.terminate();
        process.waitForFinished(HangBoundMs);
    }
    QProcess process;
    QString device;
};

// A pseudo-terminal that nobody answers: a module that is attached but silent.
class SilentModule {
public:
    SilentModule() {
        // grantpt and unlockpt let the slave side be opened by the name ptsname gives; nothing
        // ever reads the master, so the module never answers.
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        qputenv("ORBITSCAN_DAQ_DEVICE", ::ptsname(master));
    }
    ~SilentModule() {
        qunsetenv("ORBITSCAN_DAQ_DEVICE");
        ::close(master);
    }
    int master = -1;
};

class ConnectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
        SetPort(3, 0);
        // Connected is a global that outlives each test, so it starts false here whatever the last
        // test left.
        Connected = false;
        // Every message box is recorded and answered with answer, IDCANCEL unless a test changes
        // it, so no window blocks the test.
        SetMessageBoxHook([this](const QString& text, const QString&, unsigned) {
            messages << text;
            return answer;
        });
    }
    void TearDown() override {
        // The empty hook goes back in before the fixture's members are destroyed, since the
        // installed lambda captures this.
        SetMessageBoxHook({});
        SetProgramFolder(QString());
    }

    RecordingHost host;
    TFrm_Wait wait;
    QStringList messages;
    int answer = IDCANCEL;
};

} // namespace

TEST_F(ConnectFixture, YesConnectsToTheModuleThroughTheWaitDialog) {
    SimulatedModule module;
    TFrm_Connect dialog(host, wait);
    dialog.AttemptInterval = 50;
    dialog.show();
    EXPECT_EQ(dialog.Lab_Connect->text(), "Connect to the Data Acquisition Interface ?");
    dialog.Btn_Yes->click();
    EXPECT_FALSE(dialog.isVisible());

    ASSERT_TRUE(WaitUntil([] { return Connected; })) << host.events.join(",").toStdString();
    EXPECT_TRUE(WaitUntil([&] { return !wait.isVisible(); }));
    // The busy pointer is set and cleared before the host hears that the link is up, in exactly
    // this order.
    EXPECT_EQ(host.events, QStringList({"busy", "idle", "connected"}));
    EXPECT_FALSE(dialog.Timer_Connect->isActive());
    EXPECT_EQ(dialog.Tag, 0);
    EXPECT_TRUE(messages.isEmpty());
}

// The window's stop commands find the module gone as the connection comes:
// the window disconnects and asks the user once; the dialog then sends no
// attenuation to the lost module and asks nothing more.
TEST_F(ConnectFixture, AModuleLostAsTheWindowTakesTheConnectionIsReportedOnce) {
    SimulatedModule module;
    class LosingHost : public RecordingHost {
    public:
        explicit LosingHost(SimulatedModule& module) : module_(module) {}
        // Kills the module from inside the host's own callback, so the link is lost while the
        // dialog is still finishing its connection.
        void SetConnected() override {
            RecordingHost::SetConnected();
            module_.process.kill();
            module_.process.waitForFinished(HangBoundMs);
            Connected = false;
        }

    private:
        SimulatedModule& module_;
    } losing(module);
    TFrm_Connect dialog(losing, wait);
    dialog.AttemptInterval = 50;
    dialog.Btn_YesClick();
    ASSERT_TRUE(WaitUntil([&] { return losing.events.contains("connected"); }));
    EXPECT_TRUE(WaitUntil([&] { return !wait.isVisible(); }));
    EXPECT_FALSE(losing.events.contains("failure")) << losing.events.join(",").toStdString();
    EXPECT_FALSE(dialog.Timer_Connect->isActive());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConnectFixture, CancelOnTheWaitDialogActsAtTheNextTick) {
    SilentModule module;
    TFrm_Connect dialog(host, wait);
    dialog.AttemptInterval = 50;
    // The Wait dialog runs its own modal loop: act on it from inside that loop.
    bool stillShownAfterCancel = false;
    QTimer poll;
    // Every 5 ms, while the Wait dialog is up and not yet cancelled, this clicks Cancel once and
    // notes whether the dialog was still shown right after the click.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (wait.isVisible() && !wait.Cancelled) {
            wait.Btn_Cancel->click();
            stillShownAfterCancel = wait.isVisible();
        }
    });
    poll.start(5);
    dialog.Btn_YesClick();
    ASSERT_TRUE(WaitUntil([&] { return host.events.contains("disconnected"); }));
    EXPECT_TRUE(stillShownAfterCancel) << "Cancel only marks the wish";
    EXPECT_FALSE(wait.isVisible());
    EXPECT_FALSE(Connected);
    EXPECT_TRUE(messages.isEmpty()) << "cancelled before the twentieth attempt";
    EXPECT_EQ(dialog.Tag, 0);
    EXPECT_FALSE(dialog.Timer_Connect->isActive());
}

TEST_F(ConnectFixture, SilentModuleGivesUpAfterTwentyAttempts) {
    SilentModule module;
    TFrm_Connect dialog(host, wait);
    // With 10 between attempts, the twenty attempts against the silent pseudo-terminal end quickly
    // in the failure message.
    dialog.AttemptInterval = 10;
    dialog.Btn_YesClick();
    ASSERT_TRUE(WaitUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.first(),
              "Communication failure.\n\nRestart the Data Acquisition Interface module.\nMake sure "
              "that the module is connected to proper port of the computer.\n");
    EXPECT_TRUE(WaitUntil([&] { return !wait.isVisible(); }));
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(dialog.Timer_Connect->isActive());
}

TEST_F(ConnectFixture, NoLinkToOpenShowsTheDriverMessage) {
    // A path that cannot be opened makes the Yes handler fail before any timer starts, so the
    // message is already collected when it returns.
    qputenv("ORBITSCAN_DAQ_DEVICE", "/nonexistent/tty");
    TFrm_Connect dialog(host, wait);
    dialog.Btn_YesClick();
    // The variable is removed before the assertions, so a failed ASSERT cannot leave it set for
    // later tests.
    qunsetenv("ORBITSCAN_DAQ_DEVICE");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("Impossible to communicate"));
    EXPECT_FALSE(dialog.Timer_Connect->isActive());
}

TEST(WaitDialog, UnminimisingKeepsTheCancelWish) {
    TFrm_Wait wait;
    wait.show();
    wait.Btn_Cancel->click();
    // Restoring a minimised window must keep the Cancel wish; only hiding and showing again starts
    // the dialog with Cancelled cleared.
    MinimiseAndRestore(wait);
    EXPECT_TRUE(wait.Cancelled);
    wait.hide();
    wait.show();
    EXPECT_FALSE(wait.Cancelled);
}
