#include "ExchangeText.h"

#include "Cp1252.h"
#include "Measurements.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Appends the ASCII digits at text[i..] to out; the count of digits taken.
qsizetype TakeDigits(QStringView text, qsizetype& i, std::string& out) {
    const qsizetype start = i;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
        out += static_cast<char>(text[i].unicode());
    return i - start;
}

// The number in the form from_chars reads ("-12.5e3", no "+"), or nothing
// when the text does not follow the grammar.
std::optional<std::string> CNumberText(QStringView text) {
    std::string out;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    qsizetype digits = TakeDigits(text, i, out);
    if (i < text.size() && text[i] == u'.') {
        out += '.';
        ++i;
        digits += TakeDigits(text, i, out);
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            out += static_cast<char>(text[i++].unicode());
        if (TakeDigits(text, i, out) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return out;
}

} // namespace

QString DecodeExchangeText(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.sliced(bom.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    if (!utf8.hasError() || bytes.startsWith(bom))
        return text;
    return FromCp1252(bytes);
}

std::optional<float> ParsePointNumber(QStringView text) {
    const std::optional<std::string> c = CNumberText(text.trimmed());
    if (!c)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c->data(), c->data() + c->size(), value);
    if (error != std::errc() || end != c->data() + c->size() ||
        !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

QString ShortestFloatText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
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
