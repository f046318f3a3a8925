#include "CliRun.h"
#include "antenna/PatternMetrics.h"
#include "graph/IntegralDirectivity.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QJsonObject ParsedInfo(const QStringList& arguments, int expectedExit = 0) {
    const CliRun run = RunOrbitscan(arguments);
    EXPECT_EQ(run.exitCode, expectedExit) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A figure as the document holds it against the library's figure.
void ExpectFigure(const QJsonValue& json, const PatternFigure& figure, const std::string& what) {
    SCOPED_TRACE(what);
    if (figure.kind == PatternFigure::Kind::None) {
        EXPECT_TRUE(json.isNull());
        return;
    }
    ASSERT_TRUE(json.isObject());
    const QJsonObject object = json.toObject();
    EXPECT_NEAR(object.value(u"value").toDouble(), figure.value, 0.0005);
    const char* bound = figure.kind == PatternFigure::Kind::AtLeast  ? "at_least"
                        : figure.kind == PatternFigure::Kind::AtMost ? "at_most"
                                                                     : "exact";
    EXPECT_EQ(object.value(u"bound").toString(), QLatin1String(bound));
}

void ExpectPlane(const QJsonObject& json, const TPlan& plan, const std::string& what) {
    SCOPED_TRACE(what);
    const QJsonObject stored = json.value(u"stored").toObject();
    // Stored floats are written as the shortest text that reads back the same.
    const auto storedFloat = [&](QStringView name) {
        return static_cast<float>(stored.value(name).toDouble());
    };
    EXPECT_EQ(storedFloat(u"msl_db"), plan.MSL);
    EXPECT_EQ(stored.value(u"msp_deg").toInt(), plan.MSP);
    EXPECT_EQ(storedFloat(u"half_power_1_deg"), plan.HalfPower1);
    EXPECT_EQ(storedFloat(u"half_power_2_deg"), plan.HalfPower2);
    EXPECT_EQ(json.value(u"date_time").toString(), plan.DateTime);

    const PlaneMetrics m = MeasurePlane(plan);
    const QJsonObject metrics = json.value(u"metrics").toObject();
    ExpectFigure(metrics.value(u"half_power_width_deg"), m.halfPowerWidth, "half-power");
    ExpectFigure(metrics.value(u"ten_db_width_deg"), m.tenDbWidth, "-10 dB");
    ExpectFigure(metrics.value(u"first_null_width_deg"), m.firstNullWidth, "first null");
    ExpectFigure(metrics.value(u"first_side_lobe_db"), m.firstSideLobe, "first side lobe");
    ExpectFigure(metrics.value(u"highest_side_lobe_db"), m.highestSideLobe, "highest side lobe");
    ExpectFigure(metrics.value(u"front_to_back_db"), m.frontToBack, "front-to-back");
    ExpectFigure(metrics.value(u"front_to_rear_db"), m.frontToRear, "front-to-rear");
}

} // namespace

// Every example, in one run: the texts, each pattern's stored measurements and
// metrics, and the directivity estimates of the E/H antennas, as the
// metrics library computes them from the same file.
TEST(CliInfo, JsonHoldsTheLibraryFiguresOfEveryExample) {
    QStringList paths;
    for (const QString& name : ExampleNames())
        paths << ExamplePath(name);
    const QJsonObject document = ParsedInfo(QStringList{QStringLiteral("info")} + paths +
                                            QStringList{QStringLiteral("--json")});
    EXPECT_EQ(document.value(u"version").toInt(), 1);
    const QJsonArray files = document.value(u"files").toArray();
    ASSERT_EQ(files.size(), paths.size());

    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const std::unique_ptr<TAntenna> antenna = ReadWithProgram(paths[i]);
        ASSERT_TRUE(antenna);
        const QJsonObject file = files[i].toObject();
        EXPECT_EQ(file.value(u"file").toString(), paths[i]);
        EXPECT_EQ(file.value(u"antenna_type").toString(), antenna->AntennaType);
        EXPECT_EQ(
            file.value(u"description").toString(),
            QString(antenna->Description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(file.value(u"author").toString(), antenna->Author);

        const bool eh = antenna->PlanCount <= 2;
        EXPECT_EQ(file.value(u"folder").toString(),
                  eh ? QLatin1String("e_h") : QLatin1String("phased_array"));
        const QJsonArray planes = file.value(u"planes").toArray();
        ASSERT_EQ(planes.size(), antenna->PlanCount);
        for (const QJsonValue& value : planes) {
            const QJsonObject plane = value.toObject();
            const int number = plane.value(u"plane").toInt();
            ASSERT_TRUE(number >= 1 && number <= PlaneCount);
            const QString name = eh ? QString(number == 1 ? u'E' : u'H') : QString::number(number);
            EXPECT_EQ(plane.value(u"name").toString(), name);
            ExpectPlane(plane, antenna->Plans[number], name.toStdString());
        }

        const QJsonValue directivity = file.value(u"directivity");
        if (!eh) {
            EXPECT_TRUE(directivity.isNull());
            continue;
        }
        const TPlan& e = antenna->Plans[1];
        const TPlan& h = antenna->Plans[2];
        const PatternFigure thetaE = MeasurePlane(e).halfPowerWidth;
        const PatternFigure thetaH = MeasurePlane(h).halfPowerWidth;
        const QJsonObject d = directivity.toObject();
        ExpectFigure(d.value(u"kraus_dbi"), KrausDirectivity(thetaE, thetaH), "Kraus");
        ExpectFigure(d.value(u"tai_pereira_dbi"), TaiPereiraDirectivity(thetaE, thetaH),
                     "Tai-Pereira");
        ExpectFigure(d.value(u"integral_dbi"), IntegralDirectivity(e, h), "integral");
    }
}

// The examples show each kind of figure a script must tell apart: exact
// values, bounds at the floor, and none at all (the dipole's flat H plane).
TEST(CliInfo, ExamplesShowExactValuesBoundsAndMissingFigures) {
    const QJsonArray files =
        ParsedInfo({QStringLiteral("info"), ExamplePath(QStringLiteral("horn.ant")),
                    ExamplePath(QStringLiteral("dipole.ant")), QStringLiteral("--json")})
            .value(u"files")
            .toArray();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject horn = files[0].toObject();
    const QJsonObject hornE = horn.value(u"planes").toArray()[0].toObject();
    EXPECT_EQ(hornE.value(u"metrics")
                  .toObject()
                  .value(u"half_power_width_deg")
                  .toObject()
                  .value(u"bound")
                  .toString(),
              QLatin1String("exact"));
    EXPECT_EQ(horn.value(u"directivity")
                  .toObject()
                  .value(u"integral_dbi")
                  .toObject()
                  .value(u"bound")
                  .toString(),
              QLatin1String("at_least"));
    const QJsonObject dipoleH = files[1].toObject().value(u"planes").toArray()[1].toObject();
    for (const QJsonValue& figure : dipoleH.value(u"metrics").toObject())
        EXPECT_TRUE(figure.isNull());
    EXPECT_TRUE(dipoleH.value(u"stored").toObject().value(u"beamwidth_deg").isNull());
}

// The readable form: the texts, a column per pattern and the estimates, a
// bound written with its sign.
TEST(CliInfo, TextShowsTheTableWithBounds) {
    const QString path = ExamplePath(QStringLiteral("horn.ant"));
    const CliRun run = RunOrbitscan({QStringLiteral("info"), path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    const std::unique_ptr<TAntenna> antenna = ReadWithProgram(path);
    const PatternFigure integral = IntegralDirectivity(antenna->Plans[1], antenna->Plans[2]);
    ASSERT_EQ(integral.kind, PatternFigure::Kind::AtLeast);
    EXPECT_TRUE(text.startsWith(path + u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("  Antenna type  ") + antenna->AntennaType + u'\n'));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n +E +H\n"))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\n  Directivity, integral \\(dBi\\) +> ") +
                                         QString::number(integral.value, 'f', 1) + u'\n')))
        << text.toStdString();
}

// Files of every layout are read; the older ones with the program's notice on
// standard error, and still with success.
TEST(CliInfo, ReadsEveryFileVersion) {
    for (const char* name : {"known-1.2.ant", "old-1.0.ant", "old-0.5.ant"}) {
        const QString path = QStringLiteral(ANTENNA_FIXTURES "/") + QLatin1String(name);
        const CliRun run = RunOrbitscan({QStringLiteral("info"), path});
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(path.toUtf8())) << name;
    }
}

// One file that cannot be read spoils the status, not the report of the others.
TEST(CliInfo, AnUnreadableFileIsToldAndTheOthersReported) {
    const QString missing = QStringLiteral("no-such-antenna.ant");
    const QString notAntenna = QStringLiteral(ANTENNA_FIXTURES "/make-fixtures.py");
    const QString horn = ExamplePath(QStringLiteral("horn.ant"));
    const CliRun run =
        RunOrbitscan({QStringLiteral("info"), missing, horn, notAntenna, QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("orbitscan: ") + missing + QStringLiteral(": ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("orbitscan: ") + notAntenna + QStringLiteral(": ")))
        << run.err.toStdString();
    const QJsonArray files = QJsonDocument::fromJson(run.out).object().value(u"files").toArray();
    ASSERT_EQ(files.size(), 3);
    EXPECT_FALSE(files[0].toObject().value(u"error").toString().isEmpty());
    EXPECT_EQ(files[1].toObject().value(u"antenna_type").toString(),
              QLatin1String("Pyramidal horn"));
    EXPECT_FALSE(files[2].toObject().value(u"error").toString().isEmpty());
}

// A damaged file is told with what is wrong with it, the reason the program's
// window gives under "Invalid File Format !", on standard error and in JSON.
TEST(CliInfo, ADamagedFileIsToldWithWhatIsWrong) {
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("short.msi"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("NAME Horn\r\nVERTICAL 360\r\n0 0\r\n");
    file.close();

    const QString told = damaged + QStringLiteral(": Invalid File Format ! The VERTICAL block ends "
                                                  "early, after 1 of its 360 lines.");
    const CliRun run = RunOrbitscan({QStringLiteral("info"), damaged});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("orbitscan: ") + told + u'\n');
    const CliRun json = RunOrbitscan({QStringLiteral("info"), damaged, QStringLiteral("--json")});
    const QJsonArray files = QJsonDocument::fromJson(json.out).object().value(u"files").toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].toObject().value(u"error").toString(), told);
}
