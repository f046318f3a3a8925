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
        spread.Sd[k] = 0.01f * static_cast<float>(k % 7);
        spread.Min[k] = antenna.Plans[5].Data[k] - 0.3f;
        spread.Max[k] = antenna.Plans[5].Data[k] + 0.1f / 3.0f;
    }
    spread.HalfPowerWidths = {78.1f, 77.9f, 78.4f};
    SetPlaneSpread(antenna.Plans[5], spread);
    return antenna;
}

QByteArray Block(const QByteArray& document, quint32 count) {
    QByteArray bytes(2, '\0');
    const QByteArray magic(ExtrasMagic);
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
        loaded = ResetFor(6);
        return loaded.LoadFromFile(path);
    }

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
    EXPECT_EQ(bytes.left(plain.size()), plain);
    EXPECT_EQ(bytes.mid(plain.size()),
              Block(ExtrasDocument(antenna), bytes.size() - plain.size() - Block({}, 0).size()));
}

TEST_F(AntennaExtras, OtherTrailingBytesAreIgnoredAsBefore) {
    ASSERT_EQ(Load(Fixture(QStringLiteral("known-1.2.ant")) + QByteArray("\x05\x00junk!", 7)),
              FileOk);
    ExpectSameStoredFields(loaded, KnownAntenna());
    EXPECT_FALSE(HasExtras(loaded));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(AntennaExtras, ADamagedBlockIsLeftOutAndThePatternsAreRead) {
    const QByteArray json = R"({"planes":{"2":{"reference":{}}}})";
    const struct {
        const char* name;
        QByteArray block;
    } cases[] = {
        {"count missing", Block({}, 0).left(Block({}, 0).size() - 2)},
        {"count past the end", Block(json, json.size() + 1)},
        {"count over the limit", Block(json, 0xFFFFFFF0u)},
        {"not JSON", Block("{planes", 7)},
        {"not an object", Block("[1,2]", 5)},
        {"plane out of range", Block(R"({"planes":{"9":{}}})", 19)},
        {"plane not a number", Block(R"({"planes":{"E":{}}})", 19)},
        {"plane block not an object", Block(R"({"planes":{"1":3}})", 18)},
        {"antenna block not an object", Block(R"({"antenna":[]})", 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder recorder;
        ASSERT_EQ(Load(Fixture(QStringLiteral("known-1.2.ant")) + c.block), FileOk);
        ExpectSameStoredFields(loaded, KnownAntenna());
        EXPECT_FALSE(HasExtras(loaded));
        EXPECT_EQ(recorder.Texts(), QStringList{Text(520)});
    }
}

TEST(PlaneSpreadBlock, OnlyACompleteSpreadOfSeveralRevolutionsIsOne) {
    TPlan plane;
    TPlaneSpread spread;
    spread.Revolutions = 3;
    SetPlaneSpread(plane, spread);
    ASSERT_TRUE(PlaneSpreadOf(plane));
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
    ClearPlaneSpread(plane);
    EXPECT_FALSE(PlaneSpreadOf(plane));
    EXPECT_TRUE(plane.Extras.isEmpty());
}
