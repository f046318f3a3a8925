#include "DetectorFloor.h"

#include "antenna/Measurements.h"
#include "platform/ProgramFolder.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

constexpr const char* CalibrationFileName = "detector.dat";
// What the detector reads when it sees nothing, in dB of its own full scale:
// a count of 1 against the full-scale count 10^3.612253.
constexpr double NothingSeenDb = 10 * (0.0 - 3.612253);
constexpr double DetectorFullScaleDb = 0.0;
// A text line of the file is read in pieces of at most 99 characters.
constexpr int LineBuffer = 100;

bool ReadFloat(QIODevice& file, float& value) {
    unsigned char bytes[4];
    if (file.read(reinterpret_cast<char*>(bytes), sizeof bytes) != sizeof bytes)
        return false;
    value = std::bit_cast<float>(static_cast<std::uint32_t>(
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24));
    return true;
}

template <std::size_t N> bool AllFinite(const float (&values)[N]) {
    return std::all_of(std::begin(values), std::end(values),
                       [](float value) { return std::isfinite(value); });
}

} // namespace

bool ReadDetectorLaw(QIODevice& file, DetectorLaw& law) {
    char line[LineBuffer];
    for (int header = 0; header < 2; ++header) {
        if (file.readLine(line, LineBuffer) <= 0)
            return false;
    }
    DetectorLaw read;
    bool whole = true;
    for (int order = DetectorLaw::CoefficientCount - 1; order >= 0 && whole; --order)
        whole = ReadFloat(file, read.coefficients[order]);
    for (int step = 0; step < DetectorLaw::StepCount && whole; ++step) {
        whole = ReadFloat(file, read.stepAttenuation[step]) &&
                ReadFloat(file, read.stepCorrection[step]);
    }
    if (!AllFinite(read.coefficients) || !AllFinite(read.stepAttenuation) ||
        !AllFinite(read.stepCorrection))
        return false;
    law = read;
    return true;
}

double DetectorFloorDb(const DetectorLaw& law, double attenuationDb) {
    if (!(attenuationDb > -0.5 && attenuationDb < DetectorLaw::StepCount - 0.5))
        return PatternFloorDb;
    const int step = static_cast<int>(std::lround(attenuationDb));
    // The library's law: x in single precision, the polynomial, less the
    // step's correction, within the -30..0 dB the library delivers as a
    // single-precision level.
    const float x = static_cast<float>(NothingSeenDb + law.stepAttenuation[step]);
    const float* a = law.coefficients;
    double y = a[0] + a[1] * static_cast<double>(x);
    for (int order = 2; order < DetectorLaw::CoefficientCount; ++order)
        y += a[order] * std::pow(static_cast<double>(x), order);
    y -= law.stepCorrection[step];
    if (std::isnan(y) || y < PatternFloorDb)
        return PatternFloorDb;
    return static_cast<float>(std::min(y, DetectorFullScaleDb));
}

double DetectorFloorDb(double attenuationDb) {
    QFile file(ProgramFile(QLatin1String(CalibrationFileName)));
    DetectorLaw law;
    if (!file.open(QIODevice::ReadOnly) || !ReadDetectorLaw(file, law))
        return PatternFloorDb;
    return DetectorFloorDb(law, attenuationDb);
}
