/*
 * Runs the gain command. Both antenna files are read and each side's plane is looked up. The
 * sides, named by file name without folder and by plane letter or number, go to GainReportOf, and
 * the report is laid out as JSON or text. The TGainSide plans point into the opened antennas,
 * which live only until this function returns.
 */
#include "GainCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "GainReport.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace {

// The plane a side names, or the reason it cannot be used.
const TPlan* PlaneOf(const OpenedAntenna& opened, const TGainPlaneArgument& side) {
    // An E/H antenna offers planes 1 and 2 only, so plane 3 requested of one is refused. No lower
    // bound is checked here, since GainPlaneArgument only yields 1 to 8.
    const int used = opened.antenna->EHPlanes ? 2 : PlaneCount;
    if (side.plane > used) {
        ReportError(QStringLiteral("%1: no plane %2 in an antenna of E and H planes")
                        .arg(side.file)
                        .arg(side.plane));
        return nullptr;
    }
    // Plans is indexed by the plane number itself, so plane 1 is Plans[1].
    return &opened.antenna->Plans[side.plane];
}

} // namespace

int RunGain(const TGainRequest& request, MessagesToStandardError& messages) {
    const std::optional<OpenedAntenna> reference =
        ReadAntennaFile(request.reference.file, messages);
    // Both files are read before either result is checked, so a bad reference and a bad antenna
    // under test are each reported in the same run.
    const std::optional<OpenedAntenna> underTest =
        ReadAntennaFile(request.underTest.file, messages);
    if (!reference || !underTest)
        return 1;
    const TPlan* referencePlane = PlaneOf(*reference, request.reference);
    const TPlan* underTestPlane = PlaneOf(*underTest, request.underTest);
    if (!referencePlane || !underTestPlane)
        return 1;

    TGainSide referenceSide{QFileInfo(request.reference.file).fileName(),
                            PlaneName(*reference->antenna, request.reference.plane),
                            referencePlane};
    TGainSide underTestSide{QFileInfo(request.underTest.file).fileName(),
                            PlaneName(*underTest->antenna, request.underTest.plane),
                            underTestPlane};
    const TGainReport report = GainReportOf(request.referenceGainDbi, referenceSide, underTestSide,
                                            *underTest->antenna, request.budget);
    const GainRefusal refusal = report.measurement.result.refusal;
    // A refused gain is told on standard error; the JSON document says it too.
    if (request.json)
        WriteOutput(QString::fromUtf8(QJsonDocument(GainJson(report)).toJson()));
    else if (refusal == GainRefusal::None)
        WriteOutput(GainText(report));
    if (refusal == GainRefusal::None)
        return 0;
    ReportError(QStringLiteral("gain: ") + GainRefusalText(refusal));
    return 1;
}
