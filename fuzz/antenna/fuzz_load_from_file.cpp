// Feeds arbitrary bytes to the antenna data file reader. Beyond not crashing,
// a file that loads must write back and load again to the same bytes, and a
// damaged one is refused with its reason.
#include "FuzzSetup.h"

#include "antenna/AntennaFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

TAntenna ReadBytes(const QByteArray& bytes, int& result, TReadFailure* why = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TAntenna antenna;
    antenna.Reset(nullptr, QStringLiteral("Tempo.ant"), 2);
    result = ReadAntennaStream(antenna, buffer, why);
    return antenna;
}

QByteArray WriteBytes(const TAntenna& antenna) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteAntennaStream(antenna, buffer))
        std::abort();
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietFuzzSetup();
    int result = 0;
    TReadFailure why;
    const TAntenna antenna =
        ReadBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                  result, &why);
    if (result == FileFormatError && ReadFailureText(why).isEmpty())
        std::abort();
    if (result != FileOk)
        return 0;
    for (const TPlan& plan : antenna.Plans) {
        if (plan.MSP < 0 || plan.MSP >= AngleCount)
            std::abort();
    }
    const QByteArray written = WriteBytes(antenna);
    const TAntenna again = ReadBytes(written, result);
    if (result != FileOk || WriteBytes(again) != written)
        std::abort();
    return 0;
}
