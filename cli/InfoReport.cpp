/*
 * Builds the per-file report the info command lays out, with plane names, measured metrics and,
 * for an E/H folder, directivity estimates. The report holds pointers to the antenna and its
 * plans, so the antenna must outlive it.
 */
#include "InfoReport.h"

#include "antenna/Measurements.h"
#include "graph/IntegralDirectivity.h"

TAntennaReport ReportOf(const QString& fileName, const TAntenna& antenna, int slot) {
    TAntennaReport report;
    report.FileName = fileName;
    report.Antenna = &antenna;
    // The program's two-plane folders are its E/H folders, as the Pattern
    // Metrics window takes them.
    report.EHFolder = UsedPlaneCount(slot) == 2;
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        const TPlan& plan = antenna.Plans[plane];
        // Empty planes are skipped, so report.Planes lists only the recorded ones, in plane order.
        if (plan.Empty)
            continue;
        const bool eh = report.EHFolder && plane <= 2;
        report.Planes.push_back({plane,
                                 eh ? QString(plane == 1 ? u'E' : u'H') : QString::number(plane),
                                 &plan, MeasurePlane(plan)});
    }
    if (report.EHFolder)
        report.Directivity = DirectivityEstimates(antenna.Plans[1], antenna.Plans[2]);
    return report;
}

std::optional<int> StoredBeamwidth(const TPlan& plan) {
    if (TableBeamwidthText(plan) == QLatin1String("-"))
        return std::nullopt;
    return TableBeamwidth(plan.HalfPower1, plan.HalfPower2);
}

QString WithLineFeeds(const QString& text) {
    QString out = text;
    // \r\n is replaced first; replacing a lone \r first would turn "a\r\nb" into "a\n\nb".
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}
