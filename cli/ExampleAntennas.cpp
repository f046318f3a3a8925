#include "ExampleAntennas.h"

#include "PatternModel.h"
#include "antenna/Measurements.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double BenchFloorDb = -30.0;
constexpr int FirstFolderSlot = 2;
constexpr int PhasedArraySlot = 6;

using Pattern = std::function<double(double degrees)>;

// A model asked for directions from -180 to 180 degrees, the range its
// formulas are written for: the Yagi's element factor cos(theta / 2) does not
// repeat every 360 degrees, and would put a step in the beam at 0.
Pattern Model(const char* name) {
    std::shared_ptr<const sim::PatternModel> model = sim::makeBuiltInPattern(name);
    return
        [model](double degrees) { return model->levelDb(degrees > 180 ? degrees - 360 : degrees); };
}

// One recorded revolution of pattern, its peak received at peakDb.
void Record(TPlan& plan, const Pattern& pattern, double peakDb, const QString& dateTime) {
    for (int angle = 0; angle < AngleCount; ++angle) {
        plan.Data[angle] = static_cast<float>(std::max(BenchFloorDb, peakDb + pattern(angle)));
    }
    plan.Empty = false;
    plan.Visible = true;
    plan.DateTime = dateTime;
    ScanMaximum(plan);
    ComputeHalfPower(plan.MSP, plan.Data, plan.MSL, plan.HalfPower1, plan.HalfPower2);
}

TExampleAntenna Antenna(const QString& fileName, int slot, const QString& type,
                        const QString& description, const QString& comments) {
    TExampleAntenna example{fileName, {}};
    TAntenna& antenna = example.Antenna;
    antenna.Reset(nullptr, fileName, slot);
    antenna.AntennaType = type;
    antenna.Description = description;
    antenna.Author = QStringLiteral("ORBITSCAN simulated bench");
    antenna.Comments = comments;
    return example;
}

void Finish(TAntenna& antenna) {
    antenna.PlanCount = 0;
    for (const TPlan& plan : antenna.Plans)
        antenna.PlanCount += plan.Empty ? 0 : 1;
    antenna.Empty = antenna.PlanCount == 0;
}

QString RecordedAt(int minute) {
    return QStringLiteral("3/14/24 10:%1:00 AM").arg(minute, 2, 10, QLatin1Char('0'));
}

TExampleAntenna Horn() {
    TExampleAntenna horn =
        Antenna(QStringLiteral("horn.ant"), FirstFolderSlot, QStringLiteral("Pyramidal horn"),
                QStringLiteral("Gaussian main beam of 30 degrees half-power width,\r\n"
                               "side and back lobes near -25 dB."),
                QStringLiteral("The bench's horn model, the same in both planes."));
    const Pattern model = Model("horn");
    // Where the bench with absolute levels puts the horn's peak (-2 dB), so
    // that it compares with the reference horn.
    const double peak = sim::IsotropicLevelDb + sim::HornGainDbi;
    Record(horn.Antenna.Plans[1], model, peak, RecordedAt(0));
    Record(horn.Antenna.Plans[2], model, peak, RecordedAt(5));
    Finish(horn.Antenna);
    return horn;
}

// The dipole's H plane is a circle: every direction gets the broadside level.
TExampleAntenna Dipole() {
    TExampleAntenna dipole =
        Antenna(QStringLiteral("dipole.ant"), FirstFolderSlot, QStringLiteral("Half-wave dipole"),
                QStringLiteral("Broadside at 0 and 180 degrees in its E plane,\r\n"
                               "nulls along the wire, a circle in its H plane."),
                QStringLiteral("The bench's dipole model; the H plane takes its broadside "
                               "level all round."));
    const Pattern model = Model("dipole");
    const double broadside = model(0);
    Record(dipole.Antenna.Plans[1], model, -6.0, RecordedAt(10));
    Record(
        dipole.Antenna.Plans[2], [broadside](double) { return broadside; }, -6.0, RecordedAt(15));
    Finish(dipole.Antenna);
    return dipole;
}

// In the plane that holds its elements (E) the array's beam is shaped by the
// elements' own dipole pattern too; in the H plane the elements see all round.
TExampleAntenna Yagi() {
    TExampleAntenna yagi = Antenna(
        QStringLiteral("yagi.ant"), FirstFolderSlot, QStringLiteral("Six-element Yagi"),
        QStringLiteral("End-fire array of dipoles a quarter wavelength apart,\r\n"
                       "beaming towards 0 degrees."),
        QStringLiteral("The bench's Yagi model; the E plane times the dipole model's pattern."));
    const Pattern array = Model("yagi");
    const Pattern element = Model("dipole");
    Record(
        yagi.Antenna.Plans[1], [&](double a) { return array(a) + element(a); }, -3.0,
        RecordedAt(20));
    Record(yagi.Antenna.Plans[2], array, -3.0, RecordedAt(25));
    Finish(yagi.Antenna);
    return yagi;
}

// The standard gain horn of gain by comparison, recorded on the bench with
// absolute levels (benchsim --absolute) at 7 dB of attenuation, which the
// calibrated levels do not show. The horn example's peak sits where the bench
// puts the horn model's stated gain (16 dBi), so that the two compare.
TExampleAntenna ReferenceHorn() {
    TExampleAntenna horn = Antenna(
        QStringLiteral("reference-horn.ant"), FirstFolderSlot, QStringLiteral("Standard gain horn"),
        QStringLiteral("Reference of gain by comparison: 15.0 dBi,\r\n"
                       "a Gaussian beam of 34 degrees half-power width."),
        QStringLiteral("The bench's reference horn model at the bench's fixed range, "
                       "recorded at 7 dB of attenuation."));
    constexpr float attenuation = 7.0f;
    const Pattern model = Model("reference-horn");
    const double peak = sim::IsotropicLevelDb + sim::ReferenceHornGainDbi;
    Record(horn.Antenna.Plans[1], model, peak, RecordedAt(40));
    Record(horn.Antenna.Plans[2], model, peak, RecordedAt(45));
    horn.Antenna.Plans[1].Attenuation = attenuation;
    horn.Antenna.Plans[2].Attenuation = attenuation;
    Finish(horn.Antenna);
    return horn;
}

// Eight beams of an array steered from -70 to +70 degrees: each the Yagi
// model's beam turned to its direction, lower by the scan loss cos(steer).
TExampleAntenna PhasedArray() {
    TExampleAntenna phased = Antenna(
        QStringLiteral("phased-array.ant"), PhasedArraySlot,
        QStringLiteral("Steered array, eight beams"),
        QStringLiteral("One pattern per beam direction: -70, -50, -30, -10,\r\n"
                       "10, 30, 50 and 70 degrees."),
        QStringLiteral("The bench's Yagi model turned to each direction, less the scan loss."));
    const Pattern array = Model("yagi");
    for (int beam = 1; beam <= PlaneCount; ++beam) {
        const double steer = -70.0 + 20.0 * (beam - 1);
        const double scanLoss = 10 * std::log10(std::cos(steer * std::numbers::pi / 180));
        Record(
            phased.Antenna.Plans[beam], [&](double a) { return array(a - steer); }, -1.0 + scanLoss,
            RecordedAt(30 + beam));
    }
    Finish(phased.Antenna);
    return phased;
}

} // namespace

std::vector<TExampleAntenna> ExampleAntennas() {
    std::vector<TExampleAntenna> examples;
    examples.push_back(Horn());
    examples.push_back(Dipole());
    examples.push_back(Yagi());
    examples.push_back(PhasedArray());
    examples.push_back(ReferenceHorn());
    return examples;
}
