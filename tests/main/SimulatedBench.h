#pragma once

#include "../support/WaitUntil.h"
#include "connect/Connect.h"
#include "connect/ConnectionHost.h"
#include "main/Inf.h"
#include "main/Main.h"
#include "main/Store.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

// The simulated module program on a pseudo-terminal of its own, turning a horn
// (or what the further options say) at the given speed in degrees a second.
// The newest bench is the one named to the library (ORBITSCAN_DAQ_DEVICE).
class SimulatedBench {
public:
    explicit SimulatedBench(double speed = 120, const QStringList& options = {}) {
        process.start(QString::fromUtf8(BENCHSIM_PATH),
                      QStringList{"--speed", QString::number(speed)} + options);
        EXPECT_TRUE(process.waitForStarted(HangBoundMs));
        EXPECT_TRUE(process.waitForReadyRead(HangBoundMs));
        device = process.readLine().trimmed();
        qputenv("ORBITSCAN_DAQ_DEVICE", device);
        named = this;
    }
    ~SimulatedBench() {
        // A newer bench may have the same device path, freed by this one's end.
        if (named == this) {
            qunsetenv("ORBITSCAN_DAQ_DEVICE");
            named = nullptr;
        }
        if (process.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
            process.terminate();
            process.waitForFinished(HangBoundMs);
        }
    }

    // The bench goes away: its end of the pseudo-terminal closes.
    void Kill() {
        process.kill();
        EXPECT_TRUE(process.waitForFinished(HangBoundMs));
    }
    // The bench stays, its end of the pseudo-terminal open, but answers
    // nothing. The stop signal takes effect only once every thread of the
    // program has seen it, and until then the thread that serves the line
    // may answer a request: the bench is frozen when all its threads are.
    void Freeze() {
        const auto pid = static_cast<pid_t>(process.processId());
        ::kill(pid, SIGSTOP);
        EXPECT_TRUE(WaitUntilStopped(pid));
    }

    QProcess process;
    QByteArray device;

private:
    // Every thread of the process is in the stopped state ('T' in its stat
    // line, after the command name in parentheses).
    static bool AllThreadsStopped(pid_t pid) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (threads.isEmpty())
            return false;
        for (const QString& thread : threads) {
            QFile stat(tasks.filePath(thread + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = stat.readAll();
            const qsizetype state = line.lastIndexOf(')') + 2;
            if (state <= 1 || state >= line.size() || line[state] != 'T')
                return false;
        }
        return true;
    }
    static bool WaitUntilStopped(pid_t pid) {
        QElapsedTimer clock;
        clock.start();
        while (!AllThreadsStopped(pid) && clock.elapsed() < HangBoundMs)
            QThread::msleep(1);
        return AllThreadsStopped(pid);
    }

    static inline const SimulatedBench* named = nullptr;
};

// Options of a bench whose antenna receives 0 dB in every direction, its
// level stepped turn by turn of a run to the given levels (comma-separated):
// away from the ends of the turns, each revolution records its level at every
// degree. The pattern file is written into folder.
inline QStringList LevelsTurnByTurn(const QTemporaryDir& folder, const QString& levels) {
    const QString path = folder.filePath(QStringLiteral("flat.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Angle\tLevel\n");
    for (int degree = 0; degree < 360; ++degree)
        file.write(QByteArray::number(degree) + "\t0\n");
    file.close();
    return {QStringLiteral("--pattern"), path, QStringLiteral("--turn-levels"), levels};
}

// Answers Yes to the connection question, with quick attempts.
inline bool ConnectNow(TFrm_Main& w) {
    w.Frm_Connect->AttemptInterval = 20;
    w.Frm_Connect->Btn_YesClick();
    return WaitUntil([] { return Connected; });
}

// Takes the place the Store dialog offers at the end of a run, and gives the
// Summary Info dialog that follows an antenna type.
class StoreAnswer {
public:
    StoreAnswer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* store = qobject_cast<TFrm_Store*>(modal); store && !shown) {
                shown = true;
                if (choose)
                    store->Place(choose->first, choose->second)->setChecked(true);
                for (int slot = 2; slot <= SlotCount; ++slot)
                    for (int plane = 1; plane <= UsedPlaneCount(slot); ++plane)
                        if (store->Place(slot, plane)->isChecked())
                            place = {slot, plane};
                // Clicked from its own timer: the Summary Info dialog the store
                // opens runs an event loop in which this timer would not fire.
                QTimer::singleShot(0, store->Btn_Ok, &QPushButton::click);
            } else if (auto* inf = qobject_cast<TFrm_Inf*>(modal)) {
                inf->Cmb_Type->setEditText(QStringLiteral("Horn"));
                inf->Btn_Ok->click();
            }
        });
        timer.start(10);
    }

    QTimer timer;
    bool shown = false;
    // Slot and plane the dialog offered, or the one chosen in its place.
    std::pair<int, int> place{0, 0};
    std::optional<std::pair<int, int>> choose;
};

// Reads the module until the run under way has ended in the Store dialog.
inline bool ReadUntilTheRunEnds(TFrm_Main& w, StoreAnswer& store) {
    return WaitUntil([&] {
               w.AcquisitionTick();
               return store.shown || !Connected;
           }) &&
           store.shown;
}

// Starts a run and reads the module until the run has ended in the Store dialog.
inline bool RecordOneRevolution(TFrm_Main& w, StoreAnswer& store) {
    w.Mnu_StartClick();
    return ReadUntilTheRunEnds(w, store);
}

// Reads the module until the run under way records the given revolution more
// than `degrees` past its start; the display timer is then stopped, so that
// the test makes the next reading itself.
inline bool RecordUntil(TFrm_Main& w, int revolution, int degrees) {
    const int start = w.Acquisition.StartAngle;
    const auto reached = [&] {
        return w.Acquisition.Recording && w.Revolutions.Current() == revolution &&
               (w.Acquisition.ShownPosition - start + 360) % 360 > degrees;
    };
    WaitUntil([&] {
        w.AcquisitionTick();
        return reached() || !Connected;
    });
    w.Timer_Affichage->stop();
    return Connected && reached();
}

// Starts a run and reads the module until the recording is more than
// `degrees` past its start, the display timer stopped.
inline bool RecordPart(TFrm_Main& w, int degrees) {
    w.Mnu_StartClick();
    return RecordUntil(w, 1, degrees);
}
