/*
 * Converts between QString and CP1252 bytes one character at a time: bytes below 0x80 and from
 * 0xA0 up stand for the code point of the same value, and the 32-entry table covers 0x80..0x9F in
 * both directions.
 */
#include "Cp1252.h"

#include <QList>

#include <array>
#include <cstdint>

namespace {

// Characters of bytes 0x80..0x9F; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t CharOf(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

// Searches the table linearly; a character outside it and outside both direct ranges gives -1,
// which ToCp1252 writes as '?'.
int ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QByteArray ToCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF becomes one '?', not two.
    for (const char32_t c : text.toUcs4()) {
        const int byte = ByteOf(c);
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

QString FromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(CharOf(static_cast<std::uint8_t>(byte))));
    return text;
}
