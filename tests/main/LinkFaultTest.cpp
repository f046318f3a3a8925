#include "MainWindowFixture.h"
#include "SimulatedBench.h"

#include "graph/Tkwgant.h"
#include "main/TabControl.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

// The USB link's time-out once a connection has set it (Speed_PC).
constexpr qint64 LinkTimeoutMs = 500;
// What the rest of a tick may take on a slow or loaded machine.
constexpr qint64 TickMs = 1000;

struct Fault {
    const char* name;
    void (SimulatedBench::*inject)();
    // Time-outs of the link that may run out before the failure is known: a
    // line whose other end closed is found lost at once; on a silent one the
    // reading waits out one, the reset of the link that follows two more.
    int waits;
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

    // Puts the fault on the bench and makes the next reading. Each message is
    // answered by answer(); for the first one the time it took to come is
    // kept, and whether a zero timer set before the reading fired before it.
    void ReadThroughTheFault(TFrm_Main& w, std::function<int()> answer) {
        (bench.get()->*GetParam().inject)();
        asked.clear();
        zeroTimerFired = false;
        QTimer::singleShot(0, &w, [this] { zeroTimerFired = true; });
        SetMessageBoxHook([this, answer](const QString& text, const QString&, unsigned) {
            asked.push_back(text);
            if (asked.size() == 1) {
                messageMs = clock.elapsed();
                eventsRanDuringTheWait = zeroTimerFired;
            }
            return answer();
        });
        clock.start();
        w.AcquisitionTick();
    }

    std::unique_ptr<SimulatedBench> bench = std::make_unique<SimulatedBench>(240);
    std::vector<TAntenna> folders;
    QElapsedTimer clock;
    bool zeroTimerFired = false;
    qint64 messageMs = -1;
    bool eventsRanDuringTheWait = false;
};

// The module is lost in the middle of a recording, killed (its end of the
// pseudo-terminal closes) or silenced (the bench is stopped: the line stays
// open and nothing answers). Message 262 comes within the link's time-outs
// while the window keeps processing its events; the failed reading changes
// neither the run's state nor its plane nor any folder; Stop brings back the
// idle commands. On a second such failure, Retry reconnects to a new bench,
// on a pseudo-terminal of its own, and a recording works again.
TEST_P(LinkFault, InTheMiddleOfARecordingLeavesEverythingAndRetryReconnects) {
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    FillFolders(w);
    ASSERT_TRUE(ConnectNow(w));
    ASSERT_TRUE(RecordPart(w, 30));
    const TAcquisitionState before = w.Acquisition;
    const TPlan planeBefore = w.Slots[1]->Plans[1];

    ReadThroughTheFault(w, [] { return IDCANCEL; });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_LE(messageMs, GetParam().waits * LinkTimeoutMs + TickMs);
    EXPECT_TRUE(eventsRanDuringTheWait) << "the window kept its events waiting";
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(w.Timer_Affichage->isActive());
    EXPECT_TRUE(w.Lab_AffPosition->text().isEmpty());
    EXPECT_TRUE(w.Lab_AffSignal->text().isEmpty());
    EXPECT_EQ(w.Acquisition.ShownPosition, before.ShownPosition);
    EXPECT_EQ(w.Acquisition.RawPosition, before.RawPosition);
    EXPECT_EQ(w.Acquisition.ShownLevel, before.ShownLevel);
    EXPECT_TRUE(w.Acquisition.Recording) << "the run's state waits for Stop";
    EXPECT_TRUE(w.Slots[1]->Plans[1].Empty) << "a half-recorded run is not ended";
    EXPECT_TRUE(SamePlane(w.Slots[1]->Plans[1], planeBefore));
    EXPECT_TRUE(FoldersAsBefore(w, folders));
    EXPECT_TRUE(w.SBtn_Stop->isEnabled());
    EXPECT_FALSE(w.SBtn_Open->isEnabled()) << "the run's commands stay disabled";

    w.Mnu_StopClick();
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
    EXPECT_FALSE(w.SBtn_Start->isEnabled()) << "not connected";
    EXPECT_TRUE(w.SBtn_Open->isEnabled());
    EXPECT_TRUE(w.Tab_Ant->isEnabled());
    EXPECT_TRUE(w.Mnu_File->menuAction()->isEnabled());
    EXPECT_TRUE(w.Mnu_Connect->isEnabled());
    EXPECT_TRUE(w.GraphAnt1->isEnabled());
    EXPECT_EQ(w.Acquisition.StartAngle, TAcquisitionState::NoRun);
    EXPECT_TRUE(FoldersAsBefore(w, folders));

    // The second bench fails the same way; Retry finds a third one in its place.
    bench = std::make_unique<SimulatedBench>(240);
    ASSERT_TRUE(ConnectNow(w));
    ASSERT_TRUE(RecordPart(w, 10));
    std::unique_ptr<SimulatedBench> next;
    ReadThroughTheFault(w, [&] {
        next = std::make_unique<SimulatedBench>(240);
        return IDRETRY;
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_LE(messageMs, GetParam().waits * LinkTimeoutMs + TickMs);
    EXPECT_TRUE(eventsRanDuringTheWait);
    ASSERT_TRUE(WaitFor([] { return Connected; }, 20000));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(w.SBtn_Start->isEnabled());
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
    EXPECT_TRUE(w.SBtn_Open->isEnabled()) << "the connection brings back the idle commands";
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
    EXPECT_GT(ticks, 1) << "the timer fired during the wait";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_FALSE(Connected);
    EXPECT_EQ(w.Pan_Attenu->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Bench, LinkFault,
                         ::testing::Values(Fault{"killed", &SimulatedBench::Kill, 0},
                                           Fault{"silenced", &SimulatedBench::Freeze, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
