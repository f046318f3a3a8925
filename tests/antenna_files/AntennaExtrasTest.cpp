/*
 * Checks the JSON block that can follow the eighth plane record of an antenna file. That block
 * carries antenna extras, per-plane extras and the revolution spread. WithExtras builds a known
 * antenna with all three. Block writes the block framing by hand, so the tests can set any count
 * or magic. The fixture's Load writes raw bytes to a temporary file, loads them into a record
 * reset for slot 6 and records any messages. The tests cover round trips, the exact byte layout,
 * damaged, unknown and later-version blocks, and validation of the spread block.
 */
#include "TestFiles.h"

#include "antenna/AntennaExtras.h"
#include "antenna/AntennaFile.h"
#include "antenna/PlaneSpread.h"
#include "platform/Textes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

TAntenna WithExtras() {
    TAntenna antenna = KnownAntenna();
    antenna.Extras.insert(QStringLiteral("note"), QStringLiteral("kept as read"));
    antenna.Plans[2].Extras.insert(QStringLiteral("reference"),
                                   QJsonObject{{QStringLiteral("model"), QStringLiteral("dipole")},
                                               {QStringLiteral("length"), 0.5}});
    TPlaneSpread spread;
    spread.Revolutions = 10;
    for (int k = 0; k < AngleCount; ++k) {
        // 0.1f / 3.0f has no short decimal form, so the exact equality checks on Min and Max after
        // reloading need every float back bit for bit.
        spread.Sd[k] = 0.01f * static_cast<float>(k % 7);
        spread.Min[k] = antenna.Plans[5].Data[k] - 0.3f;
        spread.Max[k] = antenna.Plans[5].Data[k] + 0.1f / 3.0f;
    }
    spread.HalfPowerWidths = {78.1f, 77.9f, 78.4f};
    SetPlaneSpread(antenna.Plans[5], spread);
    return antenna;
}

// A trailing block: its magic as a file string, the byte count, then the
// document.
QByteArray Block(const QByteArray& document, quint32 count,
                 const QByteArray& magic = QByteArray(ExtrasMagic)) {
    // The framing is a 2-byte little-endian length, the magic bytes, a 4-byte little-endian count
    // and then the document. Block({}, 0) is just that header.
    QByteArray bytes(2, '\0');
    qToLittleEndian(static_cast<qint16>(magic.size()), bytes.data());
    bytes += magic;
    QByteArray size(4, '\0');
    qToLittleEndian(count, size.data());
    return bytes + size + document;
}

class AntennaExtras : public ::testing::Test {
protected:
    int Load(const QByteArray& bytes) {
        const QString path = folder.File(QStringLiteral("in.ant"));
        WriteBytes(path, bytes);
        // Load returns LoadFromFile's result code, and the record it loaded is kept in the loaded
        // field.
        loaded = ResetFor(6);
        return loaded.LoadFromFile(path);
    }

    // Held for the whole test, so numbers are read and written with a dot.
    ScopedLocale point{QLocale::c()};
    MessageRecorder messages;
    TempFolder folder;
    TAntenna loaded;
};

} // namespace

TEST_F(AntennaExtras, RoundTripKeepsEveryBlockAndTheSpread) {
    TAntenna antenna = WithExtras();
    const QString path = folder.File(QStringLiteral("extras.ant"));
    ASSERT_EQ(SaveAntennaFile(&antenna, path), FileOk);
    ASSERT_EQ(Load(ReadBytes(path)), FileOk);
    // Reloading must give back the same patterns as well as every extras object, and must raise no
    // message.
    ExpectSameStoredFields(loaded, antenna);
    EXPECT_EQ(loaded.Extras, antenna.Extras);
    for (int plane = 1; plane <= PlaneCount; ++plane)
        EXPECT_EQ(loaded.Plans[plane].Extras, antenna.Plans[plane].Extras) << plane;
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(loaded.Plans[5]);
    ASSERT_TRUE(spread);
    const TPlaneSpread saved = *PlaneSpreadOf(antenna.Plans[5]);
    EXPECT_EQ(spread->Revolutions, 10);
    EXPECT_EQ(spread->Sd, saved.Sd);
    EXPECT_EQ(spread->Min, saved.Min);
    EXPECT_EQ(spread->Max, saved.Max);
    EXPECT_EQ(spread->HalfPowerWidths, saved.HalfPowerWidths);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The plain layout's reader reads the magic, four texts and eight records and
// stops: a file with extras begins with exactly the bytes of the same antenna
// without them, so that reader gets the same antenna from either file.
TEST_F(AntennaExtras, TheBlockOnlyFollowsThePlainLayout) {
    TAntenna antenna = WithExtras();
    const QString path = folder.File(QStringLiteral("extras.ant"));
    ASSERT_EQ(SaveAntennaFile(&antenna, path), FileOk);
    const QByteArray plain = Fixture(QStringLiteral("known-1.2.ant"));
    const QByteArray bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), plain.size());
    // The saved file begins with the plain fixture bytes unchanged.
    EXPECT_EQ(bytes.left(plain.size()), plain);
    // The rest is one block whose count is the remaining bytes minus the block header.
    EXPECT_EQ(bytes.mid(plain.size()),
              Block(ExtrasDocument(antenna), bytes.size() - plain.size() - Block({}, 0).size()));
}

// What follows the eighth plane record, as opening tells it and as saving the
// antenna writes it back. A damaged block (and what follows it) is left out
// with a warning and the patterns are read; what this version does not know,
// root keys beside its own and whole blocks of a later version, is kept unread
// and written back as read, with one notice.
TEST_F(AntennaExtras, TrailingBlocksAsOpenedAndSavedBack) {
    const QByteArray json = R"({"planes":{"2":{"reference":{}}}})";
    // Past the 4 MiB that all the blocks of a file may take together.
    const QByteArray large = R"({"antenna":{"pad":")" + QByteArray(4 << 20, 'x') + R"("}})";
    const QByteArray unknownRoot =
        R"({"antenna":{"note":"x"},"future":{"cuts":[1.5,2]},"planes":{"2":{"reference":{}}}})";
    // The explicit size keeps all 16 bytes, including the embedded NUL and 0xff.
    const QByteArray unread("not even JSON \0\xff", 16);
    const QByteArray later = Block(unread, unread.size(), "ORBITSCAN Extras 2");
    const QByteArray current = Block(json, json.size());
    // The first 20 bytes of an empty block are the length and the magic, without the count. The
    // cases below cut this at 2, 9, 19 and 20 bytes.
    const QByteArray magic = Block({}, 0).left(20);
    // The notices: damage left out, parts kept unread.
    const QList<int> leftOut{520};
    const QList<int> keptUnread{782};
    const struct {
        const char* name;
        QByteArray trailing;
        QList<int> told;
        QByteArray saved;
    } cases[] = {
        {"nothing", {}, {}, {}},
        {"other bytes", QByteArray("\x05\x00junk!", 7), {}, {}},
        {"the current block", current, {}, current},
        {"magic cut after its length", magic.left(2), leftOut, {}},
        {"magic cut in its text", magic.left(9), leftOut, {}},
        {"magic cut before its last letter", magic.left(19), leftOut, {}},
        {"count missing", magic, leftOut, {}},
        {"count cut short", magic + QByteArray("\x10\x00", 2), leftOut, {}},
        {"count past the end", Block(json, json.size() + 1), leftOut, {}},
        {"count over the limit", Block(json, 0xFFFFFFF0u), leftOut, {}},
        {"block over 4 MiB", Block(large, large.size()), leftOut, {}},
        {"not JSON", Block("{planes", 7), leftOut, {}},
        {"not an object", Block("[1,2]", 5), leftOut, {}},
        {"plane out of range", Block(R"({"planes":{"9":{}}})", 19), leftOut, {}},
        {"plane 0", Block(R"({"planes":{"0":{}}})", 19), leftOut, {}},
        {"plane not a number", Block(R"({"planes":{"E":{}}})", 19), leftOut, {}},
        {"plane with a sign", Block(R"({"planes":{"+1":{}}})", 20), leftOut, {}},
        {"plane with a leading zero", Block(R"({"planes":{"01":{}}})", 20), leftOut, {}},
        {"plane with a blank", Block(R"({"planes":{" 1":{}}})", 20), leftOut, {}},
        {"plane block not an object", Block(R"({"planes":{"1":3}})", 18), leftOut, {}},
        {"planes not an object", Block(R"({"planes":[]})", 13), leftOut, {}},
        {"antenna block not an object", Block(R"({"antenna":[]})", 14), leftOut, {}},
        {"two current blocks", current + current, leftOut, current},
        {"unknown root key", Block(unknownRoot, unknownRoot.size()), keptUnread,
         Block(unknownRoot, unknownRoot.size())},
        {"a later version's block", later, keptUnread, later},
        {"the current block and a later one", current + later, keptUnread, current + later},
        {"a later block, then damage", later + magic, leftOut + keptUnread, later},
    };
    const QByteArray plain = Fixture(QStringLiteral("known-1.2.ant"));
    const QString saved = folder.File(QStringLiteral("saved.ant"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder recorder;
        // Every case still loads with FileOk and the same patterns: damage only drops the block,
        // never the file.
        ASSERT_EQ(Load(plain + c.trailing), FileOk);
        ExpectSameStoredFields(loaded, KnownAntenna());
        const QString opened = folder.File(QStringLiteral("in.ant"));
        QStringList told;
        for (const int text : c.told)
            told << opened + u'\r' + Text(text);
        EXPECT_EQ(recorder.Texts(), told);
        ASSERT_EQ(SaveAntennaFile(&loaded, saved), FileOk);
        // Saving writes back what was kept. Damage is dropped, a duplicate current block is
        // written once, and unknown or later blocks are written as read. With "a later block, then
        // damage", the later block is kept and both notices are given, the left-out one first.
        EXPECT_EQ(ReadBytes(saved), plain + c.saved);
    }
}

// Root keys this version does not know stay beside its own blocks when those
// change.
TEST_F(AntennaExtras, UnknownRootKeysOutliveAChangeOfTheKnownBlocks) {
    const QByteArray json = R"({"future":{"cuts":[1.5,2]}})";
    ASSERT_EQ(Load(Fixture(QStringLiteral("known-1.2.ant")) + Block(json, json.size())), FileOk);
    loaded.Plans[2].Extras.insert(QStringLiteral("reference"), QJsonObject{});
    // The unknown "future" key is written back beside the new planes block.
    EXPECT_EQ(ExtrasDocument(loaded),
              R"({"future":{"cuts":[1.5,2]},"planes":{"2":{"reference":{}}}})");
}

// PlaneSpreadOf accepts only a spread of more than one revolution with complete, numeric and
// float-sized arrays.
TEST(PlaneSpreadBlock, OnlyACompleteSpreadOfSeveralRevolutionsIsOne) {
    TPlan plane;
    TPlaneSpread spread;
    spread.Revolutions = 3;
    SetPlaneSpread(plane, spread);
    ASSERT_TRUE(PlaneSpreadOf(plane));
    // Copies the plane, replaces one key of its spread block and reads the spread back, so each
    // check changes a single field.
    const auto with = [&](const QString& key, const QJsonValue& value) {
        TPlan changed = plane;
        QJsonObject block = changed.Extras.value(QLatin1String(SpreadKey)).toObject();
        block.insert(key, value);
        changed.Extras.insert(QLatin1String(SpreadKey), block);
        return PlaneSpreadOf(changed);
    };
    EXPECT_FALSE(with(QStringLiteral("revolutions"), 1));
    EXPECT_FALSE(with(QStringLiteral("sd"), QJsonArray{1.0, 2.0}));
    QJsonArray text = plane.Extras.value(QLatin1String(SpreadKey))[QStringLiteral("max")].toArray();
    text[17] = QStringLiteral("x");
    EXPECT_FALSE(with(QStringLiteral("max"), text));
    // Numbers a float cannot hold are damage, not infinities.
    for (const double huge : {1e300, -1e300, 3.5e38}) {
        QJsonArray sd =
            plane.Extras.value(QLatin1String(SpreadKey))[QStringLiteral("sd")].toArray();
        sd[5] = huge;
        EXPECT_FALSE(with(QStringLiteral("sd"), sd)) << huge;
        EXPECT_FALSE(with(QStringLiteral("halfPowerWidths"), QJsonArray{30.0, huge})) << huge;
    }
    // 3.4e38 is still within float range, while 3.5e38 above is not.
    EXPECT_TRUE(with(QStringLiteral("halfPowerWidths"), QJsonArray{30.0, 3.4e38}));
    ClearPlaneSpread(plane);
    EXPECT_FALSE(PlaneSpreadOf(plane));
    // Clearing removes the spread key, and with nothing else stored, Extras is left empty.
    EXPECT_TRUE(plane.Extras.isEmpty());
}
