#include "MainWindowFixture.h"
#include "SimulatedBench.h"

#include "antenna/Measurements.h"
#include "graph/Tkwgant.h"
#include "main/TabControl.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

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
