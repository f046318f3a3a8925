#include "MainWindowFixture.h"

#include "antenna/Measurements.h"
#include "connect/Connect.h"
#include "connect/ConnectionHost.h"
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

} // namespace

// The whole road of an acquisition on the simulated bench: connect, start, one
// revolution recorded and measured, stored into folder 1's E plane.
TEST_F(MainWindowFixture, AcquisitionRunOnTheSimulatedBenchIsStoredIntoAFolder) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    EXPECT_TRUE(w.Frm_Connect->isVisible()) << "the window asks to connect when it opens";

    w.Frm_Connect->AttemptInterval = 20;
    w.Frm_Connect->Btn_YesClick();
    ASSERT_TRUE(WaitFor([] { return Connected; }, 20000));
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
