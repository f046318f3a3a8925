/*
 * Builds the printed measurement table as text. MeasurementTable walks slots 1..SlotCount, keeps
 * the antennas that PrintsInTable accepts, names each block through PrintedAntennaName and turns
 * each shown plane into a row through RowOf. RowOf formats the plan's numbers and takes its label
 * from PrintedPlaneLabel, so rows and labels follow the same E/H or numbered scheme. FolderLine is
 * separate and serves the headings of the E/H and 3D pages.
 */
#include "PrintTable.h"

#include "antenna/Measurements.h"
#include "antenna/NumberText.h"
#include "platform/Textes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Reads the plan by its 1-based plane index; MeasurementTable calls it only for planes whose plan
// is Shown().
TPrintedPlaneRow RowOf(const TAntenna& antenna, int plane) {
    const TPlan& plan = antenna.Plans[plane];
    TPrintedPlaneRow row;
    row.Label = PrintedPlaneLabel(antenna, plane);
    row.Attenuation = GeneralFloatText(plan.Attenuation);
    row.MSL = FormatOneDecimal(plan.MSL);
    row.MSP = QString::number(plan.MSP);
    row.Beamwidth = PrintedBeamwidthText(plan);
    return row;
}

} // namespace

bool PrintsInTable(const TAntenna& antenna) {
    return !antenna.Empty && std::any_of(antenna.Plans.begin(), antenna.Plans.end(),
                                         [](const TPlan& plan) { return plan.Visible; });
}

QString PrintedAntennaName(const TAntenna& antenna, int slot) {
    return slot == 1 ? Text(156) : QFileInfo(antenna.FileName).fileName();
}

QString PrintedPlaneLabel(const TAntenna& antenna, int plane) {
    if (antenna.EHPlanes)
        return plane == 1 ? QStringLiteral("E") : QStringLiteral("H");
    return QString::number(plane);
}

std::vector<TPrintedAntennaBlock>
MeasurementTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedAntennaBlock> blocks;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Each slot is dereferenced without a check, so every slot 1..SlotCount must hold an
        // antenna.
        const TAntenna& antenna = *antennas[slot];
        if (!PrintsInTable(antenna))
            continue;
        TPrintedAntennaBlock block;
        block.Name = PrintedAntennaName(antenna, slot);
        block.AntennaType = antenna.AntennaType;
        block.PlaneWord = Text(antenna.EHPlanes ? 155 : 331);
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& plan = antenna.Plans[plane];
            // PrintsInTable tests Visible, but rows are picked by Shown(), so a visible plane that
            // fails Shown() still keeps the block yet adds no row for itself.
            if (plan.Shown())
                block.Rows.push_back(RowOf(antenna, plane));
        }
        blocks.push_back(block);
    }
    return blocks;
}

QString FolderLine(const TAntenna& antenna) {
    // Both parts are listed first and the empty ones dropped afterwards, so a folder with only one
    // of them gets no dash: file "a.ant" with type "  " trims to an empty type and gives just
    // "a.ant".
    QStringList parts{QFileInfo(antenna.FileName).fileName(), antenna.AntennaType.trimmed()};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u2013 "));
}
