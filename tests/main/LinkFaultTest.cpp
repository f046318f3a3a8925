#include "MainWindowFixture.h"
#include "SimulatedBench.h"

#include "antenna/PlaneSpread.h"
#include "graph/Tkwgant.h"
#include "main/TabControl.h"
#include "settings/AveragingSettings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

namespace {

struct Fault {
    const char* name;
    void (SimulatedBench::*inject)();
};

std::ostream& operator<<(std::ostream& out, const Fault& fault) {
    return out << fault.name;
}

::testing::AssertionResult SamePlane(const TPlan& a, const TPlan& b) {
    if (a.Empty != b.Empty || a.Visible != b.Visible || a.MSP != b.MSP ||
        !(a.MSL == b.MSL || (std::isnan(a.MSL) && std::isnan(b.MSL))))
        return ::testing::AssertionFailure() << "flags or measurements differ";
    if (!std::equal(std::begin(a.Data), std::end(a.Data), std::begin(b.Data)))
        return ::testing::AssertionFailure() << "levels differ";
    return ::testing::AssertionSuccess();
}

// Every folder (slots 2..7) as it was, except one place that a run stored.
::testing::AssertionResult FoldersAsBefore(const TFrm_Main& w, const std::vector<TAntenna>& before,
                                           std::pair<int, int> stored = {0, 0}) {
    for (int slot = 2; slot <= SlotCount; ++slot) {
        const TAntenna& now = *w.Slots[slot];
        const TAntenna& then = before[static_cast<std::size_t>(slot - 2)];
        if (slot != stored.first &&
            (now.Modified != then.Modified || now.FileName != then.FileName))
            return ::testing::AssertionFailure() << "folder " << slot - 1 << ": file or flag";
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            if (std::make_pair(slot, plane) == stored)
                continue;
            if (auto same = SamePlane(now.Plans[plane], then.Plans[plane]); !same)
                return same << " in folder " << slot - 1 << ", plane " << plane;
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether each named control and command of the window is enabled by itself
// (a control inside a disabled panel counts as enabled), as the user finds
// them when opening the Acquisition menu.
using EnabledStates = std::map<QString, bool>;

EnabledStates EnabledStatesOf(TFrm_Main& w) {
    w.Mnu_DaqClick();
    EnabledStates states;
    for (const QWidget* control : w.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            states[control->objectName()] = !control->testAttribute(Qt::WA_ForceDisabled);
    for (const QAction* command : w.findChildren<QAction*>())
        if (!command->objectName().isEmpty())
            states[command->objectName()] = command->isEnabled();
    for (const QMenu* menu : w.findChildren<QMenu*>())
        states[menu->objectName() + QStringLiteral(" (menu bar)")] =
            menu->menuAction()->isEnabled();
    return states;
}

::testing::AssertionResult SameStates(const EnabledStates& now, const EnabledStates& idle) {
    std::string differ;
    for (const auto& [name, enabled] : idle) {
        const auto found = now.find(name);
        if (found == now.end())
            differ += " " + name.toStdString() + " gone";
        else if (found->second != enabled)
            differ += " " + name.toStdString() + (enabled ? " disabled" : " enabled");
    }
    if (differ.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unlike the idle window:" << differ;
}

class LinkFault : public MainWindowFixture, public ::testing::WithParamInterface<Fault> {
protected:
    // Folder 1 holds a modified E plane, folder 5 a saved pattern 3.
    void FillFolders(TFrm_Main& w) {
        const auto fill = [](TAntenna& antenna, int plane, float peak, bool modified) {
            TPlan& p = antenna.Plans[plane];
            for (int angle = 0; angle < AngleCount; ++angle)
                p.Data[angle] = peak - static_cast<float>(std::abs(angle - 90)) / 10.0f;
            p.MSL = peak;
            p.MSP = 90;
            p.Empty = false;
            p.Visible = true;
            antenna.Empty = false;
            antenna.Modified = modified;
        };
        fill(*w.Slots[2], 1, -2.0f, true);
        fill(*w.Slots[6], 3, -5.0f, false);
        for (int slot = 2; slot <= SlotCount; ++slot)
            folders.emplace_back(*w.Slots[slot]);
    }

    // The window with its folders filled, connected to the bench and idle;
    // the enabled state of its controls as Disconnect leaves them is kept in
    // idleStates.
    TFrm_Main& ConnectedWindow() {
        SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
        TFrm_Main& w = Window();
        FillFolders(w);
        EXPECT_TRUE(ConnectNow(w));
        w.Mnu_DisconnectClick();
        idleStates = EnabledStatesOf(w);
        EXPECT_TRUE(ConnectNow(w));
        return w;
    }

    // Puts the fault on the bench and runs command, which meets it. Each
    // message is answered by answer(); for the first one, whether a zero
    // timer set before the command fired before it is kept.
    void RunThroughTheFault(TFrm_Main& w, const std::function<void()>& command,
                            std::function<int()> answer) {
        (bench.get()->*GetParam().inject)();
        asked.clear();
        zeroTimerFired = false;
        QTimer::singleShot(0, &w, [this] { zeroTimerFired = true; });
        SetMessageBoxHook([this, answer](const QString& text, const QString&, unsigned) {
            asked.push_back(text);
            if (asked.size() == 1)
                eventsRanDuringTheWait = zeroTimerFired;
            return answer();
        });
        command();
    }

    // The window is idle without a module: the commands of a run are gone,
    // every other one is back, the display timer and its labels are still.
    void ExpectIdleAndDisconnected(TFrm_Main& w) {
        EXPECT_FALSE(Connected);
        EXPECT_FALSE(w.Timer_Affichage->isActive());
        EXPECT_TRUE(w.Lab_AffPosition->text().isEmpty());
        EXPECT_TRUE(w.Lab_AffSignal->text().isEmpty());
        EXPECT_FALSE(w.Acquisition.Recording);
        EXPECT_EQ(w.Acquisition.StartAngle, TAcquisitionState::NoRun);
        EXPECT_TRUE(SameStates(EnabledStatesOf(w), idleStates));
        EXPECT_TRUE(w.Mnu_File->menuAction()->isEnabled());
        EXPECT_TRUE(w.Mnu_Connect->isEnabled());
        EXPECT_FALSE(w.Mnu_Stop->isEnabled());
        EXPECT_FALSE(w.SBtn_Stop->isEnabled());
        EXPECT_FALSE(w.SBtn_Start->isEnabled());
    }

    std::unique_ptr<SimulatedBench> bench = std::make_unique<SimulatedBench>(240);
    std::vector<TAntenna> folders;
    EnabledStates idleStates;
    bool zeroTimerFired = false;
    bool eventsRanDuringTheWait = false;
};

// The module is lost in the middle of a recording, killed (its end of the
// pseudo-terminal closes) or silenced (the bench is stopped: the line stays
// open and nothing answers). Message 262 comes while the window keeps
// processing its events; the failed reading changes neither the recorded
// part of the run nor any folder. Cancel leaves the window idle without a
// module, with the part of the revolution recorded so far kept. On a second
// such failure, Retry reconnects to a new bench, on a pseudo-terminal of its
// own, and a recording works again.
TEST_P(LinkFault, InTheMiddleOfARecordingLeavesEverythingAndRetryReconnects) {
    TFrm_Main& w = ConnectedWindow();
    ASSERT_TRUE(Connected);
    ASSERT_TRUE(RecordPart(w, 30));
    const TAcquisitionState before = w.Acquisition;
    const TPlan planeBefore = w.Slots[1]->Plans[1];

    RunThroughTheFault(
        w, [&] { w.AcquisitionTick(); }, [] { return IDCANCEL; });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_TRUE(eventsRanDuringTheWait) << "the window kept its events waiting";
    EXPECT_EQ(w.Acquisition.ShownPosition, before.ShownPosition);
    EXPECT_EQ(w.Acquisition.RawPosition, before.RawPosition);
    EXPECT_EQ(w.Acquisition.ShownLevel, before.ShownLevel);
    EXPECT_TRUE(w.Slots[1]->Plans[1].Empty) << "a half-recorded run is not ended";
    EXPECT_TRUE(SamePlane(w.Slots[1]->Plans[1], planeBefore)) << "the recorded part is kept";
    EXPECT_TRUE(FoldersAsBefore(w, folders));
    ExpectIdleAndDisconnected(w);

    // The second bench fails the same way; Retry finds a third one in its place.
    bench = std::make_unique<SimulatedBench>(240);
    ASSERT_TRUE(ConnectNow(w));
    ASSERT_TRUE(RecordPart(w, 10));
    std::unique_ptr<SimulatedBench> next;
    RunThroughTheFault(
        w, [&] { w.AcquisitionTick(); },
        [&] {
            next = std::make_unique<SimulatedBench>(240);
            return IDRETRY;
        });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(eventsRanDuringTheWait);
    ASSERT_TRUE(WaitUntil([] { return Connected; }));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(w.SBtn_Start->isEnabled());
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
    EXPECT_TRUE(w.SBtn_Open->isEnabled()) << "the connection brings back the idle commands";
    EXPECT_TRUE(w.Timer_Affichage->isActive());
    EXPECT_TRUE(FoldersAsBefore(w, folders));

    StoreAnswer store;
    ASSERT_TRUE(RecordOneRevolution(w, store));
    const auto [slot, plane] = store.place;
    ASSERT_GE(slot, 2);
    const TPlan& stored = w.Slots[slot]->Plans[plane];
    EXPECT_FALSE(stored.Empty);
    EXPECT_GT(stored.MSL, -3.0f) << "the new bench's horn";
    EXPECT_TRUE(FoldersAsBefore(w, folders, store.place));
    EXPECT_EQ(asked.size(), 1u);
}

// The module is lost in the third revolution of a run of three, on a bench
// whose level steps from turn to turn (-2, -12, -22 dB): after message 262
// the two complete revolutions are offered, and Yes stores their average with
// its spread. The third turn, unfinished, is left out: turns 1 and 2 are
// powers of 0.63096 and 0.063096, whose mean 0.34703 is -4.596 dB (with the
// third it would be -6.318 dB).
TEST_P(LinkFault, InARunOfSeveralRevolutionsOffersTheCompleteOnes) {
    QTemporaryDir patterns;
    bench = std::make_unique<SimulatedBench>(
        240, LevelsTurnByTurn(patterns, QStringLiteral("-2,-12,-22")));
    TFrm_Main& w = ConnectedWindow();
    ASSERT_TRUE(Connected);
    RevolutionsPerAcquisition = 3;
    w.Mnu_StartClick();
    RevolutionsPerAcquisition = 1;
    const int opposite = (w.Acquisition.StartAngle + 180) % AngleCount;
    ASSERT_TRUE(RecordUntil(w, 3, 200));

    StoreAnswer store;
    RunThroughTheFault(
        w, [&] { w.AcquisitionTick(); }, [this] { return asked.size() == 1 ? IDCANCEL : IDYES; });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_TRUE(asked[1].startsWith("The run stopped with 2 of its 3 revolutions complete."));
    ASSERT_TRUE(store.shown);
    const TPlan& stored = w.Slots[store.place.first]->Plans[store.place.second];
    EXPECT_NEAR(stored.Data[opposite], -4.596f, 0.05f);
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(stored);
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->Revolutions, 2);
    EXPECT_NEAR(spread->Min[opposite], -12.0f, 0.05f);
    EXPECT_TRUE(FoldersAsBefore(w, folders, store.place));
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(w.Timer_Affichage->isActive());
    EXPECT_EQ(w.Acquisition.StartAngle, TAcquisitionState::NoRun);
    EXPECT_TRUE(w.Mnu_File->menuAction()->isEnabled());
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
}

// Start's motor command, or the two stop commands with which every
// connection begins, meets the lost module: Cancel leaves the window idle
// without a module, with no run, its display timer stopped and none of the
// commands of a connected window.
TEST_P(LinkFault, AtStartOrAtAConnectionsStopCommandsLeavesTheWindowIdle) {
    const std::pair<const char*, void (TFrm_Main::*)()> commands[] = {
        {"Start", &TFrm_Main::Mnu_StartClick},
        {"connection", &TFrm_Main::SetConnected},
    };
    TFrm_Main& w = ConnectedWindow();
    for (const auto& entry : commands) {
        SCOPED_TRACE(entry.first);
        if (!Connected) {
            bench = std::make_unique<SimulatedBench>(240);
            ASSERT_TRUE(ConnectNow(w));
        }
        const auto command = entry.second;
        RunThroughTheFault(
            w, [&] { (w.*command)(); }, [] { return IDCANCEL; });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].startsWith("Communication failure."));
        ExpectIdleAndDisconnected(w);
    }
}

// Retry when no module can be reached any more: the connection cannot even
// open the link, and the window is left idle without a module.
TEST_P(LinkFault, RetryThatReachesNoModuleLeavesTheWindowIdle) {
    TFrm_Main& w = ConnectedWindow();
    ASSERT_TRUE(Connected);
    ASSERT_TRUE(RecordPart(w, 10));
    const TPlan planeBefore = w.Slots[1]->Plans[1];

    RunThroughTheFault(
        w, [&] { w.AcquisitionTick(); },
        [this] {
            if (asked.size() > 1)
                return int(IDOK);
            qputenv("ORBITSCAN_DAQ_DEVICE", "/nonexistent/tty");
            return int(IDRETRY);
        });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].startsWith("Impossible to communicate"));
    EXPECT_TRUE(SamePlane(w.Slots[1]->Plans[1], planeBefore));
    EXPECT_TRUE(FoldersAsBefore(w, folders));
    ExpectIdleAndDisconnected(w);
}

// While a command waits for a silent module, the display timer keeps firing;
// its ticks read nothing (a reading would wait in turn), so the lost module
// fails the command once and asks once.
TEST_F(MainWindowFixture, ATickDuringAnotherCommandsWaitReadsNothing) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    bench.Freeze();
    int ticks = 0;
    QObject::connect(w.Timer_Affichage, &QTimer::timeout, [&] { ++ticks; });
    w.Timer_Affichage->start(10);

    QTest::mouseClick(w.SBtn_Att_p, Qt::LeftButton);
    EXPECT_GE(ticks, 1) << "the timer fired during the wait";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_FALSE(Connected);
    EXPECT_EQ(w.Pan_Attenu->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Bench, LinkFault,
                         ::testing::Values(Fault{"killed", &SimulatedBench::Kill},
                                           Fault{"silenced", &SimulatedBench::Freeze}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
