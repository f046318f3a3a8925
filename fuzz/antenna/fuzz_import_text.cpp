// Feeds arbitrary bytes to the text import, then exports what it read.
#include "FuzzSetup.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietFuzzSetup();
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    TAntenna antenna;
    antenna.Reset(nullptr, QStringLiteral("Tempo.ant"), 2);
    const int result = ImportTextStream(antenna, buffer);
    if (result != FileOk && result != FileFormatError && result != FileOtherFailure)
        std::abort();
    if (result != FileOk)
        return 0;
    if (antenna.PlanCount < 0 || antenna.PlanCount > PlaneCount)
        std::abort();
    for (const TPlan& plan : antenna.Plans) {
        if (plan.MSP < 0 || plan.MSP >= AngleCount)
            std::abort();
    }
    if (AntennaTextLines(antenna).size() < AngleCount)
        std::abort();
    return 0;
}
