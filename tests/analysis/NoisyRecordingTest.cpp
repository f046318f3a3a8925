// A revolution of the simulated bench's horn recorded as the program records
// it at 6 degrees a second, with the detector noise the bench runs with
// (scripts/run): a reading every 100 ms, at the whole degree the positioner
// reports, the last reading of a degree kept, each level through the
// detector and the shipped calibration. The ripple of the noise beside the
// peak once passed for a null and a side lobe.
#include "Detector.h"
#include "DetectorLevel.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "ShippedCalibration.h"
#include "analysis/PatternMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double BenchNoiseDb = 0.1;
constexpr double DegreesPerSecond = 6.0;
constexpr double TickMs = 100.0;

TPlan RecordRevolution(const sim::PatternModel& pattern, unsigned seed) {
    const daq::Calibration calibration = sim::shippedCalibration();
    sim::Detector detector(calibration, BenchNoiseDb, seed);
    sim::Positioner positioner(DegreesPerSecond);
    positioner.place(0, 0);
    positioner.run(0, 0);
    TPlan plane;
    ClearPlan(plane);
    const double revolutionMs = AngleCount / DegreesPerSecond * 1000.0;
    for (double t = 0; t < revolutionMs; t += TickMs) {
        const std::uint16_t raw = detector.rawWord(pattern.levelDb(positioner.angleAt(t)));
        plane.Data[positioner.reportedAngle(t)] =
            daq::calibratedLevel(daq::detectorCount(raw), calibration, 0);
    }
    plane.Empty = false;
    return plane;
}

// The model's own figures: its first nulls lie where the Gaussian main beam
// meets the lobes beyond it, its side lobes are the lobes' tops short of the
// back (180 degrees).
struct ModelFigures {
    double firstNullWidth;
    double highestSideLobe;
};

ModelFigures HornFigures(const sim::PatternModel& horn) {
    // The beam falls and the lobes rise from 30 degrees off the peak to 60:
    // the null is where the level stops falling.
    double low = 30.0;
    double high = 60.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (horn.levelDb(middle + 1e-6) < horn.levelDb(middle) ? low : high) = middle;
    }
    double top = -40.0;
    for (double off = low; off <= 150.0; off += 0.01)
        top = std::max(top, horn.levelDb(off));
    return {2 * low, top};
}

} // namespace

TEST(NoisyRecording, HornGivesTheModelsFirstNullsAndSideLobe) {
    const auto horn = sim::makeBuiltInPattern("horn");
    const ModelFigures model = HornFigures(*horn);
    ASSERT_NEAR(model.firstNullWidth, 87.3, 0.1);
    ASSERT_NEAR(model.highestSideLobe, -22.0, 0.01);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const PlaneMetrics m = MeasurePlane(RecordRevolution(*horn, seed));
        ASSERT_EQ(m.firstNullWidth.kind, PatternFigure::Kind::Exact);
        EXPECT_NEAR(m.firstNullWidth.value, model.firstNullWidth, 2.0);
        ASSERT_EQ(m.highestSideLobe.kind, PatternFigure::Kind::Exact);
        EXPECT_NEAR(m.highestSideLobe.value, model.highestSideLobe, 1.0);
        ASSERT_EQ(m.firstSideLobe.kind, PatternFigure::Kind::Exact);
        EXPECT_NEAR(m.firstSideLobe.value, model.highestSideLobe, 1.0);
    }
}
