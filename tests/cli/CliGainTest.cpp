/*
 * Runs the orbitscan gain command as a separate process and checks its text and JSON output, exit
 * codes and error messages. The gain of an antenna under test is worked out against a reference
 * antenna of stated gain; the tests use the example horns and antennas saved on the fly with one
 * E-plane pattern. A result exits with 0, a plane that cannot be used with 1, and arguments that
 * do not parse with 2.
 */
#include "CliRun.h"
#include "antenna/AntennaFile.h"
#include "antenna/Measurements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString ReferenceHorn = ExamplePath(QStringLiteral("reference-horn.ant"));
const QString Horn = ExamplePath(QStringLiteral("horn.ant"));

// Builds gain --ref <reference> --ref-gain <gain> <underTest> followed by any extra options; a
// path may carry a plane suffix such as ":E".
QStringList GainArguments(const QString& reference, const QString& gain, const QString& underTest,
                          const QStringList& more = {}) {
    return QStringList{QStringLiteral("gain"),
                       QStringLiteral("--ref"),
                       reference,
                       QStringLiteral("--ref-gain"),
                       gain,
                       underTest} +
           more;
}

// A parse error adds a failure, yet an object is still returned, empty when the text was not JSON,
// so the later checks fail rather than stop.
QJsonObject Document(const CliRun& run) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return document.object();
}

// An E/H antenna file whose E plane peaks at msl (a triangle falling 0.5 dB a
// degree) recorded at attenuation; its H plane is empty.
QString OnePlaneAntenna(const QTemporaryDir& folder, const QString& name, float msl,
                        float attenuation) {
    TAntenna antenna;
    antenna.Reset(nullptr, name, 2);
    TPlan& e = antenna.Plans[1];
    // Peak msl at angle 0, 0.5 dB lower per degree either way, floored at -30 dB: with msl = -6
    // the floor is reached at k = 48 and at AngleCount - 48.
    for (int k = 0; k < AngleCount; ++k)
        e.Data[k] = static_cast<float>(std::max(-30.0, msl - 0.5 * std::min(k, AngleCount - k)));
    e.Empty = false;
    e.Attenuation = attenuation;
    ScanMaximum(e);
    antenna.PlanCount = 1;
    antenna.Empty = false;
    const QString path = folder.filePath(name);
    EXPECT_EQ(SaveAntennaFile(&antenna, path), FileOk);
    return path;
}

} // namespace

// The reference horn of examples/ (15 dBi, peak -3 dB, recorded at 7 dB of
// attenuation that the calibrated levels already count) against the horn
// (peak -2 dB at none): 15 + (-2) - (-3) = 16 dBi, the horn model's gain. The
// same stated in dBd gives the same.
TEST(CliGain, GivesTheHornExamplesGainAgainstTheReferenceHorn) {
    const CliRun run =
        RunOrbitscan(GainArguments(ReferenceHorn + QStringLiteral(":E"), "15dBi", Horn));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n  Gain \\(dBi\\) +16\\.00\n"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Uncertainty, k = 2 (dB)"))) << text.toStdString();

    // 12.85 dBd plus the 2.15 dB of a half-wave dipole is 15 dBi; the plane suffix moves from the
    // reference to the horn, and the output must still match the first run exactly.
    const CliRun dipole = RunOrbitscan(GainArguments(ReferenceHorn, "12.85 dBd", Horn + ":E"));
    EXPECT_EQ(dipole.out, run.out) << "12.85 dBd is 15 dBi";
}

TEST(CliGain, JsonHoldsTheGainTheBudgetAndTheEfficiencies) {
    const CliRun run = RunOrbitscan(
        GainArguments(ReferenceHorn, "15", Horn + ":H",
                      {QStringLiteral("--json"), QStringLiteral("--u-alignment=0.3")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = Document(run);
    EXPECT_EQ(json.value(u"version").toInt(), 1);
    const QJsonObject gain = json.value(u"gain_dbi").toObject();
    EXPECT_NEAR(gain.value(u"value").toDouble(), 16.0, 1e-3);
    EXPECT_EQ(gain.value(u"bound").toString(), QStringLiteral("exact"));
    EXPECT_TRUE(json.value(u"gain_reason").isNull());
    EXPECT_EQ(json.value(u"under_test").toObject().value(u"plane").toString(), QStringLiteral("H"));
    EXPECT_NEAR(json.value(u"reference").toObject().value(u"level_db").toDouble(), -3.0, 1e-6);

    const QJsonObject u = json.value(u"uncertainty").toObject();
    const QJsonObject terms = u.value(u"terms").toObject();
    // The detector itself read the peaks at -10 and -2 dB, 8 dB apart: 0.1 dB
    // per 10 dB gives 0.08.
    EXPECT_NEAR(terms.value(u"linearity_db").toDouble(), 0.08, 1e-6);
    EXPECT_NEAR(terms.value(u"alignment_db").toDouble(), 0.3, 1e-12);
    // Two 0.1 dB terms in quadrature: about 0.1414 dB, whose square is the 0.02 in the sum below.
    EXPECT_NEAR(terms.value(u"repeatability_db").toDouble(), std::hypot(0.1, 0.1), 1e-12);
    // Squares: 0.0625 + 0.0064 + 0.02 + 0.09 + 0.01 = 0.1889, so rss is about 0.4346 and the
    // expanded value with k = 2 about 0.869 dB.
    const double rss = std::sqrt(0.25 * 0.25 + 0.08 * 0.08 + 0.02 + 0.3 * 0.3 + 0.1 * 0.1);
    EXPECT_NEAR(u.value(u"expanded_db").toDouble(), 2 * rss, 1e-6);
    EXPECT_EQ(u.value(u"coverage_factor").toDouble(), 2.0);

    const QJsonArray efficiencies = json.value(u"efficiency").toArray();
    ASSERT_FALSE(efficiencies.isEmpty());
    const QJsonObject integral = efficiencies.first().toObject();
    EXPECT_EQ(integral.value(u"directivity").toString(), QStringLiteral("integral"));
    const double d = integral.value(u"directivity_dbi").toObject().value(u"value").toDouble();
    const double percent = integral.value(u"percent").toObject().value(u"value").toDouble();
    // Efficiency is the gain over the directivity in linear terms: a directivity of 17 dBi gives
    // 100 × 10^(-0.1), about 79.4 %.
    EXPECT_NEAR(percent, 100 * std::pow(10.0, (16.0 - d) / 10), 0.01);
    EXPECT_EQ(integral.value(u"above_100").toBool(), percent > 100);
}

TEST(CliGain, RefusesAnEmptyPlaneAndBoundsAPeakAtFullScale) {
    QTemporaryDir folder;
    const QString partial = OnePlaneAntenna(folder, QStringLiteral("partial.ant"), -6, 0);
    // The E plane holds the pattern and H is empty, so asking for :H fails with exit 1, yet the
    // JSON is still written with a null gain and a reason.
    const CliRun empty = RunOrbitscan(
        GainArguments(ReferenceHorn, "15", partial + ":H", {QStringLiteral("--json")}));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains(QStringLiteral("holds no pattern"))) << empty.err.toStdString();
    const QJsonObject refused = Document(empty);
    EXPECT_TRUE(refused.value(u"gain_dbi").isNull());
    EXPECT_EQ(refused.value(u"gain_reason").toString(), QStringLiteral("empty_plane_under_test"));
    const CliRun emptyText = RunOrbitscan(GainArguments(partial + ":H", "15", Horn));
    EXPECT_EQ(emptyText.exitCode, 1);
    // In text mode a refusal writes nothing to stdout.
    EXPECT_TRUE(emptyText.out.isEmpty());
    EXPECT_TRUE(emptyText.err.contains(QStringLiteral("reference plane holds no pattern")))
        << emptyText.err.toStdString();

    const QString saturated = OnePlaneAntenna(folder, QStringLiteral("saturated.ant"), 0, 4);
    // The saturated antenna peaks at 0 dB, full scale: 15 + 0 - (-3) = 18 dBi, and since the true
    // peak may lie higher, the gain is given only as a lower bound.
    const CliRun bound = RunOrbitscan(GainArguments(ReferenceHorn, "15", saturated));
    ASSERT_EQ(bound.exitCode, 0) << bound.err.toStdString();
    const QString text = QString::fromUtf8(bound.out);
    EXPECT_TRUE(text.contains(QStringLiteral("> 18.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("at least"))) << text.toStdString();
}

TEST(CliGain, BadArgumentsMakeNoCommand) {
    // Each fails while parsing: a gain that is not a number, an unknown unit, no --ref, no
    // --ref-gain, a negative uncertainty and one file too many; all exit 2 with the command's
    // prefix.
    const QStringList bad[] = {
        GainArguments(ReferenceHorn, "fifteen", Horn),
        GainArguments(ReferenceHorn, "15 dBx", Horn),
        {QStringLiteral("gain"), QStringLiteral("--ref-gain"), QStringLiteral("15"), Horn},
        {QStringLiteral("gain"), QStringLiteral("--ref"), ReferenceHorn, Horn},
        GainArguments(ReferenceHorn, "15", Horn, {QStringLiteral("--u-mismatch"), "-1"}),
        GainArguments(ReferenceHorn, "15", Horn, {Horn}),
    };
    for (const QStringList& arguments : bad) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = RunOrbitscan(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("orbitscan: gain: ")))
            << run.err.toStdString();
    }
    // Plane 3 parses as an argument, but the horn file has no such plane, so this is a failure
    // with 1, not a usage error with 2.
    const CliRun noPlane = RunOrbitscan(GainArguments(ReferenceHorn, "15", Horn + ":3"));
    EXPECT_EQ(noPlane.exitCode, 1);
    EXPECT_TRUE(noPlane.err.contains(QStringLiteral("no plane 3"))) << noPlane.err.toStdString();
}
