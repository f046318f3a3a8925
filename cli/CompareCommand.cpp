/*
 * Runs the compare command. It reads the antenna file and builds one reference: either the parsed
 * model, or the E and H cuts of a NEC deck that has been run. For each plane the report lists, it
 * sets that reference with a cut chosen for the plane, and it collects the plane's comparison and
 * its JSON. The output is either a JSON document of those planes or the text table that
 * CompareText builds.
 */
#include "CompareCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "InfoJson.h"
#include "InfoReport.h"
#include "ReferenceJson.h"
#include "analysis/NecRunner.h"
#include "analysis/ReferenceFigures.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// leftJustified and rightJustified do not truncate, so a longer label or cell pushes the rest of
// its row to the right.
constexpr int CompareLabelWidth = 40;
constexpr int CompareColumnWidth = 10;

QString CompareOneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

QString FigureCell(const PatternFigure& figure) {
    return PatternFigureText(figure, CompareOneDecimal);
}

// The table of the planes' comparisons, one column a plane.
QString CompareText(const TAntennaReport& report,
                    const std::vector<std::optional<ReferenceComparison>>& comparisons) {
    // Each row pairs a label with a function that formats one plane's comparison; the captureless
    // lambdas convert to this plain function pointer.
    struct Row {
        const char* label;
        QString (*cell)(const ReferenceComparison&);
    };
    static const Row rows[] = {
        {"Half-power beamwidth (deg)",
         [](const ReferenceComparison& c) { return FigureCell(c.measured.halfPowerWidth); }},
        {"  reference",
         [](const ReferenceComparison& c) { return FigureCell(c.theory.halfPowerWidth); }},
        {"First-null beamwidth (deg)",
         [](const ReferenceComparison& c) { return FigureCell(c.measured.firstNullWidth); }},
        {"  reference",
         [](const ReferenceComparison& c) { return FigureCell(c.theory.firstNullWidth); }},
        {"Highest side lobe (dB)",
         [](const ReferenceComparison& c) { return FigureCell(c.measured.highestSideLobe); }},
        {"  reference",
         [](const ReferenceComparison& c) { return FigureCell(c.theory.highestSideLobe); }},
        {"Difference over the main lobe, RMS (dB)",
         [](const ReferenceComparison& c) {
             // The main-lobe differences exist only when the comparison found a main lobe;
             // otherwise the cell reads "-".
             return c.hasMainLobe ? CompareOneDecimal(c.mainLobeRmsDb) : QStringLiteral("-");
         }},
        {"  largest (dB)",
         [](const ReferenceComparison& c) {
             return c.hasMainLobe ? CompareOneDecimal(c.mainLobeLargestDb) : QStringLiteral("-");
         }},
        {"Difference over the circle, RMS (dB)",
         [](const ReferenceComparison& c) { return CompareOneDecimal(c.circleRmsDb); }},
        {"  largest (dB)",
         [](const ReferenceComparison& c) { return CompareOneDecimal(c.circleLargestDb); }},
        {"Best fit of cos^n, n",
         [](const ReferenceComparison& c) {
             return c.cosExponent ? CompareOneDecimal(*c.cosExponent) : QStringLiteral("-");
         }},
    };
    QString out = report.FileName + u'\n';
    // The header names the reference once, using the first plane that has a comparison; the source
    // is the same for every plane, but the cut shown is that plane's cut. When no plane has a
    // comparison, no reference line is written.
    for (std::size_t i = 0; i < comparisons.size(); ++i) {
        if (comparisons[i]) {
            out += QStringLiteral("  Reference     %1 (%2 cut)\n")
                       .arg(ReferenceSourceText(comparisons[i]->reference),
                            comparisons[i]->reference.cut == ReferenceCut::E ? QStringLiteral("E")
                                                                             : QStringLiteral("H"));
            break;
        }
    }
    // Two spaces plus CompareLabelWidth match the start of each row below, so the plane names sit
    // over their values.
    out += u'\n' + QString(CompareLabelWidth + 2, u' ');
    for (const TPlaneReport& plane : report.Planes)
        out += plane.Name.rightJustified(CompareColumnWidth);
    out += u'\n';
    for (const Row& row : rows) {
        QString line =
            QStringLiteral("  ") + QString::fromUtf8(row.label).leftJustified(CompareLabelWidth);
        for (const std::optional<ReferenceComparison>& c : comparisons)
            line += (c ? row.cell(*c) : QStringLiteral("-")).rightJustified(CompareColumnWidth);
        out += line + u'\n';
    }
    return out;
}

} // namespace

int RunCompare(const TCompareRequest& request, MessagesToStandardError& messages) {
    const std::optional<OpenedAntenna> opened = ReadAntennaFile(request.file, messages);
    if (!opened)
        return 1;
    TPlaneReference reference;
    // For a model reference, run keeps its default value, and its cuts are still copied into
    // necLevels in the loop below.
    NecRun run;
    if (request.deck.isEmpty()) {
        // The command line has checked the model's text.
        reference.model = *ParseReferenceModel(request.model);
    } else {
        run = RunNecDeck(request.deck);
        if (run.failure != NecFailure::None) {
            ReportError(NecFailureMessage(request.deck, run));
            return 1;
        }
        // A deck that ran can still leave a notice; it goes to standard error and the comparison
        // carries on.
        const QString notice = NecRunNotice(request.deck, run);
        if (!notice.isEmpty())
            ReportError(notice);
        reference.source = TPlaneReference::Source::Nec;
        reference.deckName = QFileInfo(request.deck).fileName();
    }
    TAntenna& antenna = *opened->antenna;
    const TAntennaReport report = ReportOf(request.file, antenna, opened->slot);
    std::vector<std::optional<ReferenceComparison>> comparisons;
    QJsonArray planes;
    for (const TPlaneReport& plane : report.Planes) {
        TPlan& plan = antenna.Plans[plane.Plane];
        // Only plane 2 of an E/H folder gets the H cut; every other plane, including each pattern
        // of a phased-array file, gets the E cut. The model's cut and the NEC levels follow the
        // same choice.
        reference.cut = report.EHFolder && plane.Plane == 2 ? ReferenceCut::H : ReferenceCut::E;
        reference.model.cut = reference.cut;
        reference.necLevels = reference.cut == ReferenceCut::E ? run.cuts.e : run.cuts.h;
        // The same reference object is reused for every plane, so each plane receives it as it was
        // set on this pass.
        SetPlaneReference(plan, reference);
        comparisons.push_back(CompareWithReference(plan));
        planes.append(QJsonObject{{QStringLiteral("plane"), plane.Plane},
                                  {QStringLiteral("name"), plane.Name},
                                  {QStringLiteral("reference"), ReferenceJson(plan)}});
    }
    if (request.json) {
        const QJsonObject document{{QStringLiteral("version"), InfoJsonVersion},
                                   {QStringLiteral("file"), request.file},
                                   {QStringLiteral("planes"), planes}};
        WriteOutput(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
    } else {
        WriteOutput(CompareText(report, comparisons));
    }
    // The result is 0 even when no plane could be compared, because those cells then read "-".
    return 0;
}
