/*
 * Helpers shared by the exchange readers and writers: decoding a file's bytes, parsing numbers
 * with a "." separator, writing the shortest float text, flattening text to one line, and marking
 * and measuring planes after a read.
 */
#include "ExchangeText.h"

#include "Cp1252.h"
#include "Measurements.h"
#include "NumberText.h"

#include <QStringDecoder>

#include <charconv>

QString DecodeExchangeText(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    // With a BOM, the UTF-8 text is kept even if it held errors; without one, any error sends the
    // whole original byte array through CP1252.
    if (!utf8.hasError() || bytes.startsWith(bom))
        return text;
    return FromCp1252(bytes);
}

std::optional<float> ParsePointNumber(QStringView text) {
    return ParseNumber(text, u'.');
}

QString ShortestFloatText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A to_chars error gives length 0, and so an empty string.
    return QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
}

QString OneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < u' ')
            c = u' ';
    }
    return line.simplified();
}

// Every plane is measured, not only the ones just read. A plane left untouched gets MSL and MSP
// from whatever levels it holds, and keeps its half-power angles where no crossing is found.
void TakeReadPatterns(TAntenna& antenna, const bool (&holdsPattern)[PlaneCount + 1]) {
    antenna.PlanCount = 0;
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        TPlan& plan = antenna.Plans[plane];
        if (holdsPattern[plane]) {
            plan.Empty = false;
            plan.Visible = true;
            ++antenna.PlanCount;
        }
        ScanMaximum(plan);
        ComputeHalfPower(plan.MSP, plan.Data, plan.MSL, plan.HalfPower1, plan.HalfPower2);
    }
    if (antenna.PlanCount != 0)
        antenna.Empty = false;
}
