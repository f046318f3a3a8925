// Feeds arbitrary bytes to the text import, then exports what it read. A file
// refused is refused with its reason and a value for each place of its text.
#include "FuzzSetup.h"

#include "antenna/AntennaFile.h"
#include "antenna/AntennaText.h"
#include "platform/Textes.h"

#include <QBuffer>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietFuzzSetup();
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    TAntenna antenna;
    antenna.Reset(nullptr, QStringLiteral("Tempo.ant"), 2);
    TReadFailure why;
    const int result = ImportTextStream(antenna, buffer, &why);
    if (result != FileOk && result != FileFormatError && result != FileOtherFailure)
        std::abort();
    if (result != FileOk) {
        const QString text = Text(why.reason);
        if (why.reason == NoReadReason || text.isEmpty())
            std::abort();
        for (const QRegularExpressionMatch& place :
             QRegularExpression(QStringLiteral("%([1-9])")).globalMatch(text)) {
            if (place.captured(1).toInt() > why.values.size())
                std::abort();
        }
        return 0;
    }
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
