/*
 * Runs the orbitscan command line on the example files and reads what it prints. The compare
 * command is checked against a built-in model and against a NEC deck, through its JSON and text
 * output, its exit status and its error text. The info command is checked to print the reference
 * block kept in a saved antenna file. Parts that need nec2c skip when it is not on the path, and
 * they come after the model checks, so the model checks still run without it.
 */
#include "../cli/CliRun.h"

#include "analysis/PlaneReference.h"
#include "antenna/AntennaFile.h"
#include "platform/Textes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the command, expects success and returns the planes array of its JSON output. Output that
// is not JSON gives an empty array, so the size checks fail instead of indexing nothing.
QJsonArray ComparedPlanes(const QStringList& arguments) {
    const CliRun run = RunOrbitscan(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object().value(u"planes").toArray();
}

// The reference object of one plane, empty when the plane has none.
QJsonObject Reference(const QJsonArray& planes, int index) {
    return planes[index].toObject().value(u"reference").toObject();
}

// One named figure from the reference's difference_db object, in dB.
double Difference(const QJsonObject& reference, const char* name) {
    return reference.value(u"difference_db").toObject().value(QLatin1String(name)).toDouble(-1);
}

} // namespace

TEST(CompareCommand, TheBenchDipoleAgainstTheModelAndItsDeck) {
    const QJsonArray model = ComparedPlanes(
        {"compare", ExamplePath("dipole.ant"), "--model", "dipole:length=0.5", "--json"});
    ASSERT_EQ(model.size(), 2);
    const QJsonObject e = Reference(model, 0);
    EXPECT_EQ(e.value(u"model").toString(), "dipole:length=0.5");
    EXPECT_EQ(e.value(u"cut").toString(), "E");
    // 78.08 degrees is the half-power width of a half-wave dipole in theory.
    EXPECT_NEAR(e.value(u"theory")
                    .toObject()
                    .value(u"half_power_width_deg")
                    .toObject()
                    .value(u"value")
                    .toDouble(),
                78.08, 0.05);
    // The bench's dipole is the same antenna as the model.
    EXPECT_LT(Difference(e, "main_lobe_largest"), 0.05);
    // Over the whole circle too, not only the main lobe.
    EXPECT_LT(Difference(e, "circle_largest"), 0.05);
    EXPECT_EQ(Reference(model, 1).value(u"cut").toString(), "H");

    // Everything above needs no engine; what follows runs the deck through nec2c.
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    const QJsonArray deck = ComparedPlanes(
        {"compare", ExamplePath("dipole.ant"), "--nec", ExamplePath("dipole.nec"), "--json"});
    const QJsonObject necE = Reference(deck, 0);
    EXPECT_EQ(necE.value(u"deck").toString(), "dipole.nec");
    EXPECT_LT(Difference(necE, "main_lobe_largest"), 0.5);
    // Without --json the text output names the deck together with the cut it compares.
    const CliRun text =
        RunOrbitscan({"compare", ExamplePath("yagi.ant"), "--nec", ExamplePath("yagi.nec")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("yagi.nec (E cut)")) << text.out.toStdString();
}

TEST(CompareCommand, ArgumentsAndDecksThatMakeNoComparison) {
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"compare", ExamplePath("dipole.ant")}, 2, "--model MODEL or --nec DECK"},
        {{"compare", ExamplePath("dipole.ant"), "--model", "helix"}, 2, "unknown model"},
        {{"compare", ExamplePath("dipole.ant"), "--model", "dipole", "--nec", "a.nec"},
         2,
         "--model MODEL or --nec DECK"},
        {{"compare", ExamplePath("dipole.ant"), "--nec", "/nonexistent/a.nec"},
         1,
         "/nonexistent/a.nec: "},
        {{"compare", "/nonexistent/a.ant", "--model", "isotropic"}, 1, "/nonexistent/a.ant"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunOrbitscan(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    const CliRun unreadable =
        RunOrbitscan({"compare", ExamplePath("dipole.ant"), "--nec", "/nonexistent/a.nec"});
    // The unreadable deck's message carries the same text 562 that NecFailure::DeckUnreadable has.
    EXPECT_TRUE(unreadable.err.contains(Text(562))) << unreadable.err.toStdString();
}

// A deck of two frequencies is computed at the first, and the command says so.
TEST(CompareCommand, ADeckOfSeveralFrequenciesIsComparedAtTheFirst) {
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    QTemporaryDir folder;
    const QString deck = folder.filePath("two.nec");
    QFile file(deck);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two frequencies, 299.792458 MHz and then 599.584916 MHz.
    file.write("CE\nGW 1 21 0 0 -0.25 0 0 0.25 0.001\nGE 0\nEX 0 1 11 0 1 0\n"
               "FR 0 2 0 0 299.792458 599.584916\nEN\n");
    file.close();
    const CliRun run = RunOrbitscan({"compare", ExamplePath("dipole.ant"), "--nec", deck});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Text 765 is filled in with the count of frequencies and the first one, written on standard
    // error while the exit status stays 0.
    EXPECT_TRUE(run.err.contains(Text(765).arg(2).arg(QStringLiteral("299.792458"))))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("two.nec (E cut)")) << run.out.toStdString();
}

TEST(InfoJson, APlaneWithAReferenceCarriesItsBlock) {
    // The reference is set and the file saved, so info has to read the block back from the file.
    std::unique_ptr<TAntenna> antenna = ReadWithProgram(ExamplePath("horn.ant"));
    TPlaneReference cos;
    cos.model.kind = ReferenceKind::CosN;
    cos.model.exponent = 20;
    SetPlaneReference(antenna->Plans[1], cos);
    QTemporaryDir folder;
    const QString file = folder.filePath("horn.ant");
    ASSERT_EQ(SaveAntennaFile(antenna.get(), file), 0);

    const CliRun run = RunOrbitscan({"info", file, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray planes = QJsonDocument::fromJson(run.out)
                                  .object()
                                  .value(u"files")
                                  .toArray()[0]
                                  .toObject()
                                  .value(u"planes")
                                  .toArray();
    const QJsonObject reference = Reference(planes, 0);
    EXPECT_EQ(reference.value(u"source").toString(), "model");
    EXPECT_EQ(reference.value(u"model").toString(), "cos:n=20");
    // The exponent fitted to the recorded plane, within 1 of the model's n = 20.
    EXPECT_NEAR(reference.value(u"cos_exponent").toDouble(), 20, 1.0);
    EXPECT_LT(Difference(reference, "main_lobe_rms"), 0.3);
    // The key is absent, not null, for a plane without a reference.
    EXPECT_TRUE(planes[1].toObject().value(u"reference").isUndefined()) << "no reference, no block";
}
