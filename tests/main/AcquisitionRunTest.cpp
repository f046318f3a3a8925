#include "MainWindowFixture.h"

#include "antenna/Measurements.h"
#include "connect/Connect.h"
#include "connect/ConnectionHost.h"
#include "graph/Tkwgant.h"
#include "main/Inf.h"
#include "main/Store.h"
#include "main/TabControl.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

// The simulated module program, turning a horn at 120 degrees a second, on a
// pseudo-terminal named to the library through ORBITSCAN_DAQ_DEVICE.
class SimulatedBench {
public:
    SimulatedBench() {
        process.start(QString::fromUtf8(BENCHSIM_PATH), {"--speed", "120"});
        EXPECT_TRUE(process.waitForStarted(5000));
        EXPECT_TRUE(process.waitForReadyRead(5000));
        qputenv("ORBITSCAN_DAQ_DEVICE", process.readLine().trimmed());
    }
    ~SimulatedBench() {
        qunsetenv("ORBITSCAN_DAQ_DEVICE");
        process.terminate();
        process.waitForFinished(5000);
    }
    QProcess process;
};

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

// Answers Yes to the connection question, with quick attempts.
bool ConnectNow(TFrm_Main& w) {
    w.Frm_Connect->AttemptInterval = 20;
    w.Frm_Connect->Btn_YesClick();
    return WaitFor([] { return Connected; }, 20000);
}

} // namespace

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

    // The Store dialog that ends the run takes the place it offers.
    bool storeShown = false;
    QTimer answerStore;
    QObject::connect(&answerStore, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* store = qobject_cast<TFrm_Store*>(modal); store && !storeShown) {
            storeShown = true;
            EXPECT_TRUE(store->Place(2, 1)->isChecked());
            // Clicked from its own timer: the Summary Info dialog the store
            // opens runs an event loop in which this timer would not fire.
            QTimer::singleShot(0, store->Btn_Ok, &QPushButton::click);
        } else if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
            inf->Cmb_Type->setEditText(QStringLiteral("Horn"));
            inf->Btn_Ok->click();
        }
    });
    answerStore.start(10);

    w.Mnu_StartClick();
    EXPECT_FALSE(w.SBtn_Start->isEnabled());
    EXPECT_TRUE(w.SBtn_Stop->isEnabled());
    EXPECT_FALSE(w.Tab_Ant->isEnabled());
    EXPECT_EQ(w.Acquisition.Offset, 3);
    ASSERT_TRUE(WaitFor(
        [&] {
            w.AcquisitionTick();
            return storeShown;
        },
        30000));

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

// The module stops answering in the middle of a recording: the failed reading
// is not applied (no 0 dB sample at degree 0, no move of the shown position,
// no end of the run); only the communication failure runs, and Stop brings
// back the idle commands.
TEST_F(MainWindowFixture, AFailedReadingDuringARunChangesNeitherTheStateNorThePlane) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));

    w.Mnu_StartClick();
    const int start = w.Acquisition.StartAngle;
    ASSERT_TRUE(WaitFor(
        [&] {
            w.AcquisitionTick();
            return w.Acquisition.Recording &&
                   (w.Acquisition.ShownPosition - start + 360) % 360 > 30;
        },
        30000));
    w.Timer_Affichage->stop();
    const TAcquisitionState before = w.Acquisition;
    const TPlan planeBefore = w.Slots[1]->Plans[1];
    bench.process.kill();
    bench.process.waitForFinished(5000);

    answers = {IDCANCEL};
    w.AcquisitionTick();
    EXPECT_FALSE(Connected);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith("Communication failure."));
    EXPECT_EQ(w.Acquisition.ShownPosition, before.ShownPosition);
    EXPECT_EQ(w.Acquisition.RawPosition, before.RawPosition);
    EXPECT_EQ(w.Acquisition.ShownLevel, before.ShownLevel);
    const TPlan& plane = w.Slots[1]->Plans[1];
    EXPECT_TRUE(plane.Empty) << "a half-recorded run is not ended";
    EXPECT_EQ(plane.MSL, planeBefore.MSL);
    EXPECT_EQ(plane.MSP, planeBefore.MSP);
    EXPECT_TRUE(
        std::equal(std::begin(plane.Data), std::end(plane.Data), std::begin(planeBefore.Data)));
    EXPECT_FALSE(w.Timer_Affichage->isActive());
    EXPECT_TRUE(w.SBtn_Stop->isEnabled());

    w.Mnu_StopClick();
    EXPECT_FALSE(w.SBtn_Stop->isEnabled());
    EXPECT_FALSE(w.SBtn_Start->isEnabled()) << "not connected";
    EXPECT_TRUE(w.Tab_Ant->isEnabled());
    EXPECT_TRUE(w.SBtn_Open->isEnabled());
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
    EXPECT_FALSE(w.Timer_Affichage->isActive());
    QTest::qWait(2100); // a tick that still ran would read into freed slots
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
