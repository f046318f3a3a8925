#include "analysis/DetectorFloor.h"
#include "analysis/GainByComparison.h"
#include "platform/ProgramFolder.h"

#include "DetectorLevel.h"
#include "ShippedCalibration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A program folder holding the bench's calibration, or none.
class CalibrationFolder {
public:
    explicit CalibrationFolder(bool withFile = true) {
        if (withFile) {
            EXPECT_TRUE(sim::writeCalibration(Path().toStdString(), sim::shippedCalibration()));
        }
        SetProgramFolder(folder_.path());
    }
    ~CalibrationFolder() { SetProgramFolder(QString()); }
    QString Path() const { return QDir(folder_.path()).filePath(QStringLiteral("detector.dat")); }

private:
    QTemporaryDir folder_;
};

} // namespace

// The bench's calibration is x + 0.004 x^2 less 0.02 dB a step, x the
// detector's own level plus the step's attenuation (1 dB a step). The
// detector sees nothing at -36.1225 dB of its own scale: at step 0 that is
// -30.90 dB, under the floor; at step 7 x = -29.1225, x + 0.004 x^2 =
// -25.7300, less 0.14: -25.8700 dB. The program reads the law as the library
// does, step for step.
TEST(DetectorFloor, IsWhatTheLibraryReadsWhenTheDetectorSeesNothing) {
    const CalibrationFolder folder;
    EXPECT_DOUBLE_EQ(DetectorFloorDb(0.0), -30.0);
    EXPECT_NEAR(DetectorFloorDb(7.0), -25.8700, 1e-4);
    const daq::Calibration shipped = sim::shippedCalibration();
    for (int step = 0; step < daq::CalibrationSteps; ++step) {
        EXPECT_NEAR(DetectorFloorDb(step),
                    daq::calibratedLevel(daq::detectorCount(0), shipped, step), 1e-6)
            << step;
    }
    for (double noStep : {-3.0, 50.0, 1e9, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_DOUBLE_EQ(DetectorFloorDb(noStep), -30.0) << noStep;
}

TEST(DetectorFloor, IsTheBenchFloorWithoutACalibrationToRead) {
    {
        const CalibrationFolder none(false);
        EXPECT_DOUBLE_EQ(DetectorFloorDb(7.0), -30.0) << "no file";
    }
    const CalibrationFolder damaged;
    QFile file(damaged.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(file.size() - 4));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(&nan), 4), 4);
    file.close();
    EXPECT_DOUBLE_EQ(DetectorFloorDb(7.0), -30.0) << "a value that is no number";
}

// A peak at the floor in force for its plane's attenuation is a bound, as
// at -30 dB.
TEST(DetectorFloor, BoundsAGainWhosePeakSitsOnIt) {
    const CalibrationFolder folder;
    TPlan plane;
    plane.Empty = false;
    plane.Attenuation = 7.0f;
    plane.MSL = static_cast<float>(DetectorFloorDb(7.0));
    EXPECT_EQ(PeakLimitOf(GainPlaneOf(plane)), PeakLimit::AtFloor);
    plane.MSL = -25.0f;
    EXPECT_EQ(PeakLimitOf(GainPlaneOf(plane)), PeakLimit::Within);
    plane.Attenuation = 0.0f;
    plane.MSL = -29.9f;
    EXPECT_EQ(PeakLimitOf(GainPlaneOf(plane)), PeakLimit::Within);
}
