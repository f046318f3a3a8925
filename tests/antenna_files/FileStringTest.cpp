/*
 * Checks CP1252 conversion in both directions and the file strings built on it. A file string is a
 * 16-bit little-endian byte count, 0 to 32767, followed by that many CP1252 bytes. Bytes and
 * ReadFrom build raw input and read it back through ReadFileString from a read-only QBuffer.
 */
#include "antenna/AntennaFile.h"
#include "antenna/Cp1252.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Takes unsigned values so that bytes above 0x7F can be listed without a narrowing cast at each
// call.
QByteArray Bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

std::optional<QString> ReadFrom(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadFileString(buffer);
}

} // namespace

TEST(Cp1252, MapsTheSignsWhereLatin1HasControlCodes) {
    // Bytes 0x80 to 0x9F carry signs in CP1252 where Latin-1 has control codes. 0x81 has none and
    // maps to U+0081 both ways, as the bytes from 0xA0 upward do.
    const struct {
        char16_t c;
        unsigned char byte;
    } cases[] = {{0x20AC, 0x80}, {0x0081, 0x81}, {0x201A, 0x82}, {0x0178, 0x9F},
                 {0x00E9, 0xE9}, {0x00A0, 0xA0}, {u'A', 0x41}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToCp1252(QString(QChar(c.c))), Bytes({c.byte})) << int(c.c);
        EXPECT_EQ(FromCp1252(Bytes({c.byte})), QString(QChar(c.c))) << int(c.byte);
    }
}

TEST(Cp1252, EveryByteComesBackAndForeignCharactersBecomeQuestionMarks) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
    // The character outside the BMP becomes a single '?' although it takes two UTF-16 units.
    EXPECT_EQ(ToCp1252(QStringLiteral("a\u0100b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(FileString, WritesCountAndCodePageBytes) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteFileString(buffer, QStringLiteral("\u20acx")));
    ASSERT_TRUE(WriteFileString(buffer, QString()));
    EXPECT_EQ(buffer.data(), Bytes({2, 0, 0x80, 'x', 0, 0}));
}

TEST(FileString, LongestTextIs32767Bytes) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteFileString(buffer, QString(32767, u'x')));
    const qint64 written = buffer.size();
    // 32768 bytes do not fit the count, so nothing is written and the buffer size stays put.
    EXPECT_FALSE(WriteFileString(buffer, QString(32768, u'x')));
    EXPECT_EQ(buffer.size(), written);

    // Reopening read-only keeps the buffer's data and starts reading at its beginning.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadFileString(buffer), QString(32767, u'x'));
}

TEST(FileString, DamagedCountsAreRefused) {
    // Bytes past the count are left unread rather than refused.
    EXPECT_EQ(ReadFrom(Bytes({3, 0, 'a', 'b', 'c', 'd'})), QStringLiteral("abc"));
    const QByteArray damaged[] = {
        {},                            // no count
        Bytes({5}),                    // half a count
        Bytes({0xFF, 0xFF, 'a'}),      // negative count
        Bytes({0x00, 0x80}),           // most negative count
        Bytes({4, 0, 'a', 'b', 'c'}),  // count past the end
        Bytes({0xFF, 0x7F, 'a', 'b'}), // largest count, nothing behind it
    };
    for (const QByteArray& bytes : damaged)
        EXPECT_FALSE(ReadFrom(bytes).has_value()) << bytes.toHex().toStdString();
}
