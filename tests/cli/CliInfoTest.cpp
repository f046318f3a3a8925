/*
 * Runs the built companion's info command on the example and fixture antenna files and checks what
 * it prints against figures computed here, in this process, from the same files. The program's own
 * reader loads each file, and the metrics library measures it. ParsedInfo runs one command and
 * parses its standard output as JSON. ExpectFigure compares one figure: either null with a reason
 * key beside it, or an object with a value and a bound. ExpectPlane checks one pattern's stored
 * fields and recomputed metrics with ExpectFigure. The tests cover every example, the three kinds
 * of figure, the text table, file layouts, unreadable and damaged files, repeatability, and levels
 * above full scale.
 */
#include "CliRun.h"
#include "analysis/PatternLobes.h"
#include "analysis/PatternMetrics.h"
#include "antenna/AntennaFile.h"
#include "antenna/PlaneSpread.h"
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

// Exit-code and parse failures are reported as non-fatal expectations, so the caller goes on. On
// text that is not JSON, QJsonDocument::object() gives an empty object, and every later lookup
// reads undefined and fails its own check rather than crashing.
QJsonObject ParsedInfo(const QStringList& arguments, int expectedExit = 0) {
    const CliRun run = RunOrbitscan(arguments);
    // Standard error is printed with a wrong status, since it usually holds the reason.
    EXPECT_EQ(run.exitCode, expectedExit) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A figure as the document holds it, in the object that holds it under its
// name, against the library's figure: null with its reason beside it, or a
// value.
void ExpectFigure(const QJsonObject& holder, const QString& name, const PatternFigure& figure) {
    SCOPED_TRACE(name.toStdString());
    const QJsonValue json = holder.value(name);
    // A missing figure's reason lives beside it in the same object, under the figure's name with
    // "_reason" appended, for example "kraus_dbi_reason".
    const QJsonValue reason = holder.value(name + QStringLiteral("_reason"));
    if (figure.kind == PatternFigure::Kind::None) {
        EXPECT_TRUE(json.isNull());
        EXPECT_EQ(reason.toString(), FigureReasonCode(figure.reason));
        // The document's reason must also be non-empty, so an empty reason code from the library
        // cannot pass just by matching an empty string.
        EXPECT_FALSE(reason.toString().isEmpty());
        return;
    }
    // A present figure carries no reason key at all: the key is undefined, not null.
    EXPECT_TRUE(reason.isUndefined());
    // ASSERT returns from this helper only, so a figure that is not an object skips the value and
    // bound checks and lets the caller check the next figure.
    ASSERT_TRUE(json.isObject());
    const QJsonObject object = json.toObject();
    EXPECT_NEAR(object.value(u"value").toDouble(), figure.value, 0.0005);
    // Any kind that is neither None, AtLeast nor AtMost is expected to be written as "exact".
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
    // The main side-lobe position is stored as a whole number of degrees, so it is read as an int.
    EXPECT_EQ(stored.value(u"msp_deg").toInt(), plan.MSP);
    EXPECT_EQ(storedFloat(u"half_power_1_deg"), plan.HalfPower1);
    EXPECT_EQ(storedFloat(u"half_power_2_deg"), plan.HalfPower2);
    EXPECT_EQ(json.value(u"date_time").toString(), plan.DateTime);

    // The metrics are recomputed from the same plan the program read, so the test follows the
    // library rather than fixed numbers.
    const PlaneMetrics m = MeasurePlane(plan);
    const QJsonObject metrics = json.value(u"metrics").toObject();
    ExpectFigure(metrics, QStringLiteral("half_power_width_deg"), m.halfPowerWidth);
    ExpectFigure(metrics, QStringLiteral("ten_db_width_deg"), m.tenDbWidth);
    ExpectFigure(metrics, QStringLiteral("first_null_width_deg"), m.firstNullWidth);
    ExpectFigure(metrics, QStringLiteral("first_side_lobe_db"), m.firstSideLobe);
    ExpectFigure(metrics, QStringLiteral("highest_side_lobe_db"), m.highestSideLobe);
    ExpectFigure(metrics, QStringLiteral("front_to_back_db"), m.frontToBack);
    ExpectFigure(metrics, QStringLiteral("front_to_rear_db"), m.frontToRear);
}

} // namespace

// Every example, in one run: the texts, each pattern's stored measurements and
// metrics, and the directivity estimates of the E/H antennas, as the
// metrics library computes them from the same file.
TEST(CliInfo, JsonHoldsTheLibraryFiguresOfEveryExample) {
    // The paths are passed in ExampleNames order, and the files array is matched by index, so the
    // command must report files in argument order.
    QStringList paths;
    for (const QString& name : ExampleNames())
        paths << ExamplePath(name);
    const QJsonObject document = ParsedInfo(QStringList{QStringLiteral("info")} + paths +
                                            QStringList{QStringLiteral("--json")});
    EXPECT_EQ(document.value(u"version").toInt(), 1);
    // The null prominence threshold the command reports must equal the library constant exactly.
    EXPECT_EQ(document.value(u"null_prominence_db").toDouble(), NullProminenceDb);
    const QJsonArray files = document.value(u"files").toArray();
    ASSERT_EQ(files.size(), paths.size());

    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        const std::unique_ptr<TAntenna> antenna = ReadWithProgram(paths[i]);
        ASSERT_TRUE(antenna);
        const QJsonObject file = files[i].toObject();
        EXPECT_EQ(file.value(u"file").toString(), paths[i]);
        EXPECT_EQ(file.value(u"antenna_type").toString(), antenna->AntennaType);
        // The description is compared after its CRLF line ends are turned into LF, so the document
        // carries LF-only text.
        EXPECT_EQ(
            file.value(u"description").toString(),
            QString(antenna->Description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(file.value(u"author").toString(), antenna->Author);

        // A file with at most two patterns is treated as an E/H antenna. More patterns make it a
        // phased array.
        const bool eh = antenna->PlanCount <= 2;
        EXPECT_EQ(file.value(u"folder").toString(),
                  eh ? QLatin1String("e_h") : QLatin1String("phased_array"));
        const QJsonArray planes = file.value(u"planes").toArray();
        ASSERT_EQ(planes.size(), antenna->PlanCount);
        for (const QJsonValue& value : planes) {
            const QJsonObject plane = value.toObject();
            const int number = plane.value(u"plane").toInt();
            // A plane number outside 1..PlaneCount would index Plans out of range, so the test
            // stops here. Plans is indexed by plane number, and E and H are Plans[1] and Plans[2].
            ASSERT_TRUE(number >= 1 && number <= PlaneCount);
            // An E/H plane is named by letter, so plane 2 gives "H". A phased-array plane is named
            // by its number, so plane 5 gives "5".
            const QString name = eh ? QString(number == 1 ? u'E' : u'H') : QString::number(number);
            EXPECT_EQ(plane.value(u"name").toString(), name);
            ExpectPlane(plane, antenna->Plans[number], name.toStdString());
        }

        const QJsonValue directivity = file.value(u"directivity");
        // Only E/H files get directivity estimates; for the others the key must be JSON null.
        if (!eh) {
            EXPECT_TRUE(directivity.isNull());
            continue;
        }
        // The estimates take the E plane first and the H plane second, the same order the command
        // is expected to use.
        const FolderDirectivity estimates =
            DirectivityEstimates(antenna->Plans[1], antenna->Plans[2]);
        const QJsonObject d = directivity.toObject();
        ExpectFigure(d, QStringLiteral("kraus_dbi"), estimates.kraus);
        ExpectFigure(d, QStringLiteral("tai_pereira_dbi"), estimates.taiPereira);
        ExpectFigure(d, QStringLiteral("mcdonald_dbi"), estimates.mcDonald);
        ExpectFigure(d, QStringLiteral("pozar_dbi"), estimates.pozar);
        ExpectFigure(d, QStringLiteral("integral_dbi"), estimates.integral);
    }
}

// The examples show each kind of figure a script must tell apart: exact
// values, bounds at the floor, and none at all with the reason (the dipole's
// omnidirectional H plane), and the dipole has a directivity.
TEST(CliInfo, ExamplesShowExactValuesBoundsAndMissingFigures) {
    const QJsonArray files =
        ParsedInfo({QStringLiteral("info"), ExamplePath(QStringLiteral("horn.ant")),
                    ExamplePath(QStringLiteral("dipole.ant")), QStringLiteral("--json")})
            .value(u"files")
            .toArray();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject horn = files[0].toObject();
    // Plane 0 of the array is the E pattern; the horn's half-power width there must be an exact
    // value.
    const QJsonObject hornE = horn.value(u"planes").toArray()[0].toObject();
    EXPECT_EQ(hornE.value(u"metrics")
                  .toObject()
                  .value(u"half_power_width_deg")
                  .toObject()
                  .value(u"bound")
                  .toString(),
              QLatin1String("exact"));
    // The horn's integral directivity is only a lower bound, written as "at_least".
    EXPECT_EQ(horn.value(u"directivity")
                  .toObject()
                  .value(u"integral_dbi")
                  .toObject()
                  .value(u"bound")
                  .toString(),
              QLatin1String("at_least"));
    const QJsonObject dipole = files[1].toObject();
    // Plane 1 is the dipole's H pattern, which has no beam, so width figures are null with the
    // reason "omnidirectional".
    const QJsonObject dipoleH = dipole.value(u"planes").toArray()[1].toObject();
    const QJsonObject metrics = dipoleH.value(u"metrics").toObject();
    EXPECT_TRUE(metrics.value(u"half_power_width_deg").isNull());
    EXPECT_EQ(metrics.value(u"half_power_width_deg_reason").toString(),
              QLatin1String("omnidirectional"));
    // The front-to-back ratio of this plane is still a value, compared exactly with 0.
    EXPECT_EQ(metrics.value(u"front_to_back_db").toObject().value(u"value").toDouble(), 0.0);
    // The stored beamwidth of an omnidirectional plane is written as null.
    EXPECT_TRUE(dipoleH.value(u"stored").toObject().value(u"beamwidth_deg").isNull());
    const QJsonObject d = dipole.value(u"directivity").toObject();
    // The Kraus estimate needs a beam in both planes, so the dipole gets a reason instead of a
    // value.
    EXPECT_EQ(d.value(u"kraus_dbi_reason").toString(), QLatin1String("omnidirectional"));
    // Two independent estimates must both land within 0.05 dB of 2.15 dBi.
    EXPECT_NEAR(d.value(u"mcdonald_dbi").toObject().value(u"value").toDouble(), 2.15, 0.05);
    EXPECT_NEAR(d.value(u"integral_dbi").toObject().value(u"value").toDouble(), 2.15, 0.05);
}

// The readable form: the texts, a column per pattern and the estimates, a
// bound written with its sign.
TEST(CliInfo, TextShowsTheTableWithBounds) {
    const QString path = ExamplePath(QStringLiteral("horn.ant"));
    const CliRun run = RunOrbitscan({QStringLiteral("info"), path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A good current-layout file must bring no notice on standard error.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    const std::unique_ptr<TAntenna> antenna = ReadWithProgram(path);
    const PatternFigure integral = IntegralDirectivity(antenna->Plans[1], antenna->Plans[2]);
    const PatternFigure mcDonald =
        DirectivityEstimates(antenna->Plans[1], antenna->Plans[2]).mcDonald;
    // The "> " check below relies on the library giving a lower bound for the horn, so a different
    // kind fails here first.
    ASSERT_EQ(integral.kind, PatternFigure::Kind::AtLeast);
    EXPECT_TRUE(text.startsWith(path + u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("  Antenna type  ") + antenna->AntennaType + u'\n'));
    // The header row of the table has one column per pattern, E and H for this file.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n +E +H\n"))));
    // An at-least bound is printed as "> " followed by the value with one decimal; a value of
    // 14.23 would appear as "> 14.2".
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\n  Directivity, integral \\(dBi\\) +> ") +
                                         QString::number(integral.value, 'f', 1) + u'\n')))
        << text.toStdString();
    // The horn has a beam in both planes: the omnidirectional estimates say why not.
    EXPECT_EQ(mcDonald.reason, FigureReason::NotOmnidirectional);
    // The McDonald line may sit anywhere after the "Figures that do not apply:" heading. "(.*\n)*"
    // skips any lines between them, and the reason is printed in words.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("\n  Figures that do not apply:\n(.*\n)*    Directivity, McDonald "
                       "\\(dBi\\) +not omnidirectional\n"))))
        << text.toStdString();
}

// Files of every layout are read; the older ones with the program's notice on
// standard error, and still with success.
TEST(CliInfo, ReadsEveryFileVersion) {
    // Only the status and the leading path are checked. Standard error is not examined, so the
    // older layouts may print their notice there.
    for (const char* name : {"known-1.2.ant", "old-1.0.ant", "old-0.5.ant"}) {
        const QString path = QStringLiteral(ANTENNA_FIXTURES "/") + QLatin1String(name);
        const CliRun run = RunOrbitscan({QStringLiteral("info"), path});
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(path.toUtf8())) << name;
    }
}

// One file that cannot be read spoils the status, not the report of the others.
TEST(CliInfo, AnUnreadableFileIsToldAndTheOthersReported) {
    // The order is missing, good, not an antenna. The good file sits between two failures, so its
    // slot shows that a failure does not shift or drop the others.
    const QString missing = QStringLiteral("no-such-antenna.ant");
    const QString notAntenna = QStringLiteral(ANTENNA_FIXTURES "/make-fixtures.py");
    const QString horn = ExamplePath(QStringLiteral("horn.ant"));
    const CliRun run =
        RunOrbitscan({QStringLiteral("info"), missing, horn, notAntenna, QStringLiteral("--json")});
    // One failure is enough for status 1, while the report still lists every file.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("orbitscan: ") + missing + QStringLiteral(": ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("orbitscan: ") + notAntenna + QStringLiteral(": ")))
        << run.err.toStdString();
    // Each unreadable file still holds its slot in the array, as an object with an error string.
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
    // The header announces a 360-line VERTICAL block, but only one data line follows, which gives
    // the "1 of its 360" in the message.
    file.write("NAME Horn\r\nVERTICAL 360\r\n0 0\r\n");
    file.close();

    const QString told = damaged + QStringLiteral(": Invalid File Format ! The VERTICAL block ends "
                                                  "early, after 1 of its 360 lines.");
    const CliRun run = RunOrbitscan({QStringLiteral("info"), damaged});
    EXPECT_EQ(run.exitCode, 1);
    // Standard error must be exactly this one line: the message with the program prefix and
    // nothing else.
    EXPECT_EQ(run.err, QStringLiteral("orbitscan: ") + told + u'\n');
    const CliRun json = RunOrbitscan({QStringLiteral("info"), damaged, QStringLiteral("--json")});
    const QJsonArray files = QJsonDocument::fromJson(json.out).object().value(u"files").toArray();
    ASSERT_EQ(files.size(), 1);
    // In JSON the same text appears without the "orbitscan: " prefix.
    EXPECT_EQ(files[0].toObject().value(u"error").toString(), told);
}

// A pattern averaged over several revolutions carries its repeatability in
// JSON and in the text; a single revolution has none.
TEST(CliInfo, AnAveragedPatternTellsItsRepeatability) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("averaged.ant"));
    std::unique_ptr<TAntenna> antenna = ReadWithProgram(ExamplePath(QStringLiteral("horn.ant")));
    ASSERT_TRUE(antenna);
    TPlaneSpread spread;
    spread.Revolutions = 10;
    // Every sample has the same deviation of 0.25, so both the largest and the RMS deviation come
    // out as 0.25.
    spread.Sd.fill(0.25f);
    spread.Min.fill(-30.0f);
    spread.Max.fill(0.0f);
    // Two widths, 40 and 42, have mean 41. The sample standard deviation is sqrt((1 + 1) / (2 -
    // 1)) = sqrt(2) ≈ 1.41421, which must be written as 1.414 in JSON and as 1.4 in the text.
    spread.HalfPowerWidths = {40.0f, 42.0f};
    SetPlaneSpread(antenna->Plans[1], spread);
    // Only plane 1 gets a spread, so plane 2 below must have no repeatability.
    ASSERT_EQ(SaveAntennaFile(antenna.get(), path), FileOk);

    const QJsonArray planes = ParsedInfo({QStringLiteral("info"), path, QStringLiteral("--json")})
                                  .value(u"files")
                                  .toArray()[0]
                                  .toObject()
                                  .value(u"planes")
                                  .toArray();
    ASSERT_EQ(planes.size(), 2);
    const QJsonObject repeatability = planes[0].toObject().value(u"repeatability").toObject();
    EXPECT_EQ(repeatability.value(u"revolutions").toInt(), 10);
    EXPECT_DOUBLE_EQ(repeatability.value(u"largest_sd_db").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(repeatability.value(u"rms_sd_db").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(repeatability.value(u"half_power_width_sd_deg").toDouble(), 1.414);
    EXPECT_DOUBLE_EQ(repeatability.value(u"half_power_width_max_deg").toDouble(), 42.0);
    // The key is absent for a single revolution, not null.
    EXPECT_TRUE(planes[1].toObject().value(u"repeatability").isUndefined());

    const CliRun text = RunOrbitscan({QStringLiteral("info"), path});
    EXPECT_TRUE(text.out.contains("  Repeatability:\n  Pattern E: 10 revolutions; sd over the main "
                                  "lobe largest 0.25 dB, RMS 0.25 dB; half-power width sd 1.4 "
                                  "deg (40.0 to 42.0)\n"))
        << text.out.toStdString();
}

// Pattern E of the fixture holds levels above full scale (+20 dB at 40
// degrees, 1e30 dB at 200): the file is damaged there. No figure of that
// pattern, nor any directivity estimate that needs it, is given, each with
// the reason; pattern H, a beam falling 3 dB at +-15 degrees, keeps its own.
TEST(CliInfo, ALevelAboveFullScaleGivesNoFigureAndIsTold) {
    const QString path = QStringLiteral(ANTENNA_FIXTURES "/above-full-scale.ant");
    const CliRun run = RunOrbitscan({QStringLiteral("info"), path, QStringLiteral("--json")});
    // Status 0: a level above full scale is told as a notice, not as an error.
    EXPECT_EQ(run.exitCode, 0);
    // The notice names only the first offending angle, 40 degrees, not the second one at 200.
    EXPECT_EQ(run.err, QStringLiteral("orbitscan: ") + path +
                           QStringLiteral(": Pattern 1 holds a level above full scale (0 dB) at 40 "
                                          "degrees: the file is damaged. Its levels are kept as "
                                          "read, and no figure is computed from this pattern.\n"));
    const QJsonObject file =
        QJsonDocument::fromJson(run.out).object().value(u"files").toArray()[0].toObject();
    const QJsonArray planes = file.value(u"planes").toArray();
    ASSERT_EQ(planes.size(), 2);
    const QJsonObject e = planes[0].toObject().value(u"metrics").toObject();
    const QJsonObject d = file.value(u"directivity").toObject();
    // Each pair holds an object and the figure names it must hold as null with the same reason.
    // Every metric of pattern E and every directivity estimate depend on that pattern.
    for (const auto& [holder, names] :
         {std::pair{e, QStringList{"half_power_width_deg", "ten_db_width_deg",
                                   "first_null_width_deg", "first_side_lobe_db",
                                   "highest_side_lobe_db", "front_to_back_db", "front_to_rear_db"}},
          std::pair{d, QStringList{"kraus_dbi", "tai_pereira_dbi", "mcdonald_dbi", "pozar_dbi",
                                   "integral_dbi"}}}) {
        for (const QString& name : names) {
            EXPECT_TRUE(holder.value(name).isNull()) << name.toStdString();
            EXPECT_EQ(holder.value(name + QStringLiteral("_reason")).toString(),
                      QLatin1String("level_above_full_scale"))
                << name.toStdString();
        }
    }
    const QJsonObject h = planes[1].toObject().value(u"metrics").toObject();
    // Pattern H keeps its figures: falling 3 dB at -15 and +15 degrees gives a half-power width of
    // 30.
    EXPECT_EQ(h.value(u"half_power_width_deg").toObject().value(u"value").toDouble(), 30.0);

    const QString text = QString::fromUtf8(RunOrbitscan({QStringLiteral("info"), path}).out);
    // Neither a scientific exponent ("e+") nor a run of five digits may appear, so the 1e30 level
    // never reaches the text.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("e\\+|\\d{5}"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("\n    Half-power beamwidth \\(deg\\), E +level above full scale "
                       "\\(damaged file\\)\n"))))
        << text.toStdString();
}
