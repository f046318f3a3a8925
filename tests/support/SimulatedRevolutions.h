#pragma once

// A run of the simulated bench recorded without the serial line and without
// waiting: the positioner, the pattern, the bench's slow faults and the
// detector with its noise read on a clock of the run's own, a reading every
// 100 ms with a little timer jitter, through the shipped calibration, each
// reading applied and each completed turn averaged by the acquisition's own
// rules. The benchmarks and the README's pictures use it.
#include "main/Acquisition.h"
#include "main/RevolutionRun.h"

#include "BenchFaults.h"
#include "Detector.h"
#include "DetectorLevel.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "ShippedCalibration.h"

struct SimulatedRun {
    const sim::PatternModel* pattern = nullptr;
    int revolutions = 1;
    double noiseDb = 0.0;
    unsigned seed = 1;
    // Below the detector's full scale, so that the noise is not clipped at 0 dB.
    double belowFullScaleDb = 0.0;
    sim::BenchFaults faults;
    double degreesPerSecond = 6.0;

    // The acquisition plane at the end of the run.
    TPlan Record() const {
        const daq::Calibration calibration = sim::shippedCalibration();
        sim::Detector detector(calibration, noiseDb, seed);
        sim::Positioner positioner(degreesPerSecond);
        TAcquisitionState acquisition;
        TAntenna slot;
        slot.Reset(nullptr, QString(), 1);
        TRevolutionRun run;
        double ms = 0;
        const auto read = [&] {
            const double degrees = positioner.angleAt(ms);
            const double level =
                faults.levelDb(pattern->levelDb(degrees), degrees, ms) - belowFullScaleDb;
            const float db =
                daq::calibratedLevel(daq::detectorCount(detector.rawWord(level)), calibration, 0);
            return ApplyReading(acquisition, slot, true, db, positioner.reportedAngle(ms), 0.0f);
        };
        read();
        RunStartAngle(acquisition);
        run.Begin(revolutions);
        positioner.run(ms, acquisition.Offset);
        // Bounds a run that would never end; a turn takes some 600 readings.
        const int lastTick = 1000 * (revolutions + 1);
        for (int tick = 0; tick < lastTick; ++tick) {
            ms += 100.0 + (tick % 7) * 3.0 - 9.0;
            const int previous = acquisition.ShownPosition;
            const float previousLevel = acquisition.ShownLevel;
            if (read().RevolutionComplete &&
                run.RevolutionEnded(slot, acquisition, previous, previousLevel))
                break;
        }
        return slot.Plans[1];
    }
};
