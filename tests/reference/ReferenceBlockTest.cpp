/*
 * Checks that a plane's reference survives as a JSON block stored under ReferenceKey in the
 * plane's Extras. SetPlaneReference writes the block, PlaneReferenceOf reads it back as an
 * optional, and ClearPlaneReference drops it. The block is checked through a full antenna file
 * write and read, and a block with any field wrong reads as no reference. The model text that
 * ParseReferenceModel reads must be what ReferenceModelText writes.
 */
#include "analysis/PlaneReference.h"
#include "antenna/AntennaFile.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TPlaneReference NecReference() {
    TPlaneReference reference;
    reference.source = TPlaneReference::Source::Nec;
    reference.cut = ReferenceCut::H;
    reference.deckName = QStringLiteral("yagi.nec");
    for (int k = 0; k < AngleCount; ++k)
        reference.necLevels[k] = static_cast<float>(k % 37) - 20.5f;
    reference.alignAngle = 45.5;
    return reference;
}

TPlaneReference ModelReference() {
    TPlaneReference reference;
    reference.model.kind = ReferenceKind::UniformArray;
    reference.model.elements = 6;
    reference.model.spacing = 0.25;
    reference.model.phaseDeg = -90;
    reference.model.element = ArrayElement::HalfWaveDipole;
    return reference;
}

// Takes the block exactly as the writer stores it, so each malformed case below differs from a
// valid block in one key only.
QJsonObject Block(const TPlaneReference& reference) {
    TPlan plan;
    SetPlaneReference(plan, reference);
    return plan.Extras.value(QLatin1String(ReferenceKey)).toObject();
}

} // namespace

TEST(ReferenceBlock, ModelAndDeckComeBackFromAnAntennaFile) {
    TAntenna antenna;
    antenna.Reset(nullptr, QStringLiteral("a.ant"), 2);
    antenna.Plans[1].Data[0] = -3.0f;
    SetPlaneReference(antenna.Plans[1], ModelReference());
    SetPlaneReference(antenna.Plans[2], NecReference());
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(WriteAntennaStream(antenna, file));
    // The buffer's position sits at its end after writing; the read has to start from the
    // beginning.
    file.seek(0);
    TAntenna read;
    read.Reset(nullptr, QStringLiteral("a.ant"), 2);
    ASSERT_EQ(ReadAntennaStream(read, file), 0);
    EXPECT_EQ(PlaneReferenceOf(read.Plans[1]), ModelReference());
    EXPECT_EQ(PlaneReferenceOf(read.Plans[2]), NecReference());
    // A plane never given a reference reads back as none, not as a default reference.
    EXPECT_FALSE(PlaneReferenceOf(read.Plans[3]));
    ClearPlaneReference(read.Plans[1]);
    EXPECT_FALSE(PlaneReferenceOf(read.Plans[1]));
}

TEST(ReferenceBlock, AMalformedBlockIsNoReference) {
    const QJsonObject model = Block(ModelReference());
    const QJsonObject nec = Block(NecReference());
    QJsonArray shortLevels = nec.value(QStringLiteral("levels")).toArray();
    // 359 levels where AngleCount are expected.
    shortLevels.removeLast();
    QJsonArray textLevel = nec.value(QStringLiteral("levels")).toArray();
    // A number written as text must still be refused.
    textLevel[7] = QStringLiteral("-3");
    const struct {
        const char* what;
        QJsonObject block;
        const char* key;
        QJsonValue value;
    } cases[] = {
        {"unknown source", model, "source", QStringLiteral("measured")},
        {"unknown model", model, "model", QStringLiteral("helix:turns=5")},
        {"parameter out of range", model, "model", QStringLiteral("dipole:length=-1")},
        {"no cut", model, "cut", QJsonValue()},
        {"unknown cut", model, "cut", QStringLiteral("X")},
        {"alignment that is no angle", model, "align", QStringLiteral("peak")},
        {"359 levels", nec, "levels", shortLevels},
        {"a level that is text", nec, "levels", textLevel},
    };
    for (const auto& c : cases) {
        QJsonObject block = c.block;
        // Replaces the one key; a default QJsonValue is null, which stands for a missing cut.
        block.insert(QLatin1String(c.key), c.value);
        TPlan plan;
        plan.Extras.insert(QLatin1String(ReferenceKey), block);
        EXPECT_FALSE(PlaneReferenceOf(plan)) << c.what;
    }
    TPlan plan;
    plan.Extras.insert(QLatin1String(ReferenceKey), QStringLiteral("dipole"));
    EXPECT_FALSE(PlaneReferenceOf(plan)) << "not an object";
}

TEST(ReferenceModelText, ReadsWhatItWritesAndTellsWhatIsWrong) {
    for (const char* text :
         {"isotropic", "dipole:length=0.5", "monopole:height=0.25", "cos:n=4",
          "array:elements=8,spacing=0.5,phase=-45,element=dipole", "horn:a=2.5,b=1.8"}) {
        const std::optional<ReferenceModel> m = ParseReferenceModel(QString::fromLatin1(text));
        ASSERT_TRUE(m) << text;
        EXPECT_EQ(ReferenceModelText(*m), QString::fromLatin1(text));
    }
    // A bare kind without parameters takes its preset, here the half-wave length.
    const std::optional<ReferenceModel> preset = ParseReferenceModel(QStringLiteral("dipole"));
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->length, HalfWaveDipoleLength);
    for (const char* text :
         {"helix", "dipole:length", "dipole:length=abc", "dipole:n=2", "array:elements=0",
          "array:element=patch", "cos:n=nan", "horn:a=1e9"}) {
        // Each refusal must also fill in its reason.
        QString why;
        EXPECT_FALSE(ParseReferenceModel(QString::fromLatin1(text), &why)) << text;
        EXPECT_FALSE(why.isEmpty()) << text;
    }
}
