#include "MainWindowFixture.h"
#include "SimulatedBench.h"

#include "antenna/Measurements.h"
#include "antenna/PlaneSpread.h"
#include "graph/Tkwgant.h"
#include "main/TabControl.h"
#include "settings/AveragingSettings.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>

// The whole road of an acquisition on the simulated bench: connect, start, one
// revolution recorded and measured, stored into folder 1's E plane.
TEST_F(MainWindowFixture, AcquisitionRunOnTheSimulatedBenchIsStoredIntoAFolder) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    EXPECT_TRUE(w.Frm_Connect->isVisible()) << "the window asks to connect when it opens";
    ASSERT_TRUE(ConnectNow(w));
    EXPECT_TRUE(w.SBtn_Start->isEnabled());
    EXPECT_TRUE(w.Mnu_Disconnect->isEnabled());
    EXPECT_FALSE(w.Mnu_Connect->isEnabled());

    StoreAnswer store;
    w.Mnu_StartClick();
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    EXPECT_TRUE(w.SBtn_Stop->isEnabled());
    EXPECT_FALSE(w.Tab_Ant->isEnabled());
    EXPECT_EQ(w.Acquisition.Offset, 3);
    ASSERT_TRUE(ReadUntilTheRunEnds(w, store));
    EXPECT_EQ(store.place, std::make_pair(2, 1)) << "the first empty place";

    const TPlan& stored = w.Slots[2]->Plans[1];
    EXPECT_FALSE(stored.Empty);
    EXPECT_TRUE(stored.Visible);
    EXPECT_TRUE(w.Slots[2]->Modified);
    EXPECT_FALSE(stored.DateTime.isEmpty());
    EXPECT_GT(stored.MSL, -3.0f) << "the horn's main lobe reaches near full scale";
    EXPECT_NE(TableBeamwidth(stored.HalfPower1, stored.HalfPower2), 0);
    EXPECT_TRUE(w.Slots[1]->Plans[1].Empty);
    EXPECT_TRUE(w.SBtn_Start->isEnabled());
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
    EXPECT_TRUE(w.Tab_Ant->isEnabled());
    EXPECT_EQ(w.Acquisition.StartAngle, TAcquisitionState::NoRun);

    w.Mnu_DisconnectClick();
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    EXPECT_TRUE(w.Lab_AffPosition->text().isEmpty());
}

// Closing while connected stops the display timer and lets the module go
// before the slots are freed.
TEST_F(MainWindowFixture, CloseWhileConnectedStopsTheTimerBeforeFreeingTheSlots) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    ASSERT_TRUE(w.Timer_Affichage->isActive());

    EXPECT_TRUE(w.close());
    EXPECT_TRUE(w.Closed());
    EXPECT_FALSE(Connected);
    // A stopped timer fires no more: no tick can read into the freed slots.
    EXPECT_FALSE(w.Timer_Affichage->isActive());
}

// While a print job draws, the display timer's tick does not read the module:
// a reading would redraw the screen picture with the print geometry, and a
// failure would ask its question in the middle of the job.
TEST_F(MainWindowFixture, TheDisplayTimerDoesNotReadWhileAPrintJobDraws) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    w.Timer_Affichage->stop();
    w.Lab_AffPosition->clear();

    w.GraphAnt1->PrintMode = true;
    w.Timer_AffichageTimer();
    EXPECT_TRUE(w.Lab_AffPosition->text().isEmpty());
    w.GraphAnt1->PrintMode = false;
    w.Timer_AffichageTimer();
    EXPECT_FALSE(w.Lab_AffPosition->text().isEmpty());
    EXPECT_TRUE(asked.empty());
}

// A run of several revolutions on a bench whose level steps from turn to
// turn: the status bar counts the revolutions with the time left, and the
// folder gets their mean in power with its spread.
TEST_F(MainWindowFixture, SeveralRevolutionsAreAveragedAndStoredWithTheirSpread) {
    QTemporaryDir patterns;
    SimulatedBench bench(120, LevelsTurnByTurn(patterns, QStringLiteral("-2,-12,-22")));
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    RevolutionsPerAcquisition = 3;

    StoreAnswer store;
    w.Mnu_StartClick();
    const int opposite = (w.Acquisition.StartAngle + 180) % AngleCount;
    EXPECT_EQ(w.Lab_RunStatus->text(), "Revolution 1 of 3");
    std::set<int> revolutions;
    bool timeLeftShown = false;
    ASSERT_TRUE(WaitUntil([&] {
        w.AcquisitionTick();
        if (!store.shown) {
            revolutions.insert(w.Revolutions.Current());
            timeLeftShown = timeLeftShown || w.Lab_RunStatus->text().endsWith(" s left");
        }
        return store.shown || !Connected;
    }));
    ASSERT_TRUE(store.shown);
    EXPECT_EQ(revolutions, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(timeLeftShown);
    EXPECT_TRUE(w.Lab_RunStatus->text().isEmpty());

    const TPlan& stored = w.Slots[2]->Plans[1];
    EXPECT_FALSE(stored.Empty);
    // Turns at -2, -12 and -22 dB are powers of 0.63096, 0.063096 and
    // 0.0063096: their mean 0.23345 is -6.318 dB (10 log10 0.23345). The mean
    // of the dB values would be -12.
    EXPECT_NEAR(stored.Data[opposite], -6.318f, 0.05f) << "the mean in power";
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(stored);
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->Revolutions, 3);
    EXPECT_NEAR(spread->Min[opposite], -22.0f, 0.05f);
    EXPECT_NEAR(spread->Max[opposite], -2.0f, 0.05f);
    for (int k = 0; k < AngleCount; ++k) {
        ASSERT_LE(spread->Min[k], stored.Data[k] + 1e-4f) << k;
        ASSERT_GE(spread->Max[k], stored.Data[k] - 1e-4f) << k;
    }
    RevolutionsPerAcquisition = 1;
}

// Stop in a run of several revolutions: the complete revolutions are offered
// as their average (a single one as it is), or discarded; the revolution
// under way is never part of it. With none complete, Stop asks nothing. The
// next run is a single revolution again when the preference says so.
TEST_F(MainWindowFixture, StopInARunOfSeveralRevolutionsOffersTheCompleteOnes) {
    QTemporaryDir patterns;
    SimulatedBench bench(240, LevelsTurnByTurn(patterns, QStringLiteral("-2,-12,-22")));
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    struct Case {
        int stopIn; // the revolution under way at Stop
        int answer;
        const char* question; // its start; none asked when empty
        float stored;         // opposite the start; NaN when nothing is stored
        int spreadOf;         // revolutions in the stored spread; 0 for none
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    // Turns 1 and 2 at -2 and -12 dB, powers 0.63096 and 0.063096: their
    // mean 0.34703 is -4.596 dB. The third turn (-22 dB) would make it -6.318.
    const Case cases[] = {
        {1, IDYES, "", none, 0},
        {3, IDNO, "The run stopped with 2 of its 3 revolutions complete.", none, 0},
        {3, IDYES, "The run stopped with 2 of its 3 revolutions complete.", -4.596f, 2},
        {2, IDYES, "The run stopped with 1 of its 3 revolutions complete.", -2.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stop in revolution " << c.stopIn << ", answer " << c.answer);
        RevolutionsPerAcquisition = 3;
        StoreAnswer store;
        w.Mnu_StartClick();
        const int opposite = (w.Acquisition.StartAngle + 180) % AngleCount;
        ASSERT_TRUE(RecordUntil(w, c.stopIn, 200));
        RevolutionsPerAcquisition = 1;
        asked.clear();
        answers = {c.answer};
        w.Mnu_StopClick();

        EXPECT_EQ(asked.size(), *c.question ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_TRUE(asked[0].startsWith(c.question)) << asked[0].toStdString();
        }
        EXPECT_TRUE(w.Slots[1]->Plans[1].Empty) << "stored, or nothing kept";
        EXPECT_EQ(store.shown, !std::isnan(c.stored));
        if (store.shown) {
            const TPlan& plane = w.Slots[store.place.first]->Plans[store.place.second];
            EXPECT_NEAR(plane.Data[opposite], c.stored, 0.05f);
            const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plane);
            EXPECT_EQ(spread ? spread->Revolutions : 0, c.spreadOf);
            if (spread) {
                EXPECT_NEAR(spread->Min[opposite], -12.0f, 0.05f) << "the third turn left out";
            }
        }
        EXPECT_EQ(w.Revolutions.Target(), 1);
        EXPECT_TRUE(w.Lab_RunStatus->text().isEmpty());
        EXPECT_TRUE(w.SBtn_Start->isEnabled());
    }
}
