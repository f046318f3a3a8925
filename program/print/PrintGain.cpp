/*
 * Builds and draws the printed gains by comparison. GainTable makes one entry per non-empty shown
 * plane that has a kept gain. The entry's lines come from GainLines, followed by a line naming the
 * reference and its gain in dBi. PrintGainTable draws a heading and the entries down a TPageFlow.
 * When a line would cross the foot, it repeats the heading and the entry's name marked as
 * continued.
 */
#include "PrintGain.h"

#include "PageFlow.h"
#include "PageLayout.h"
#include "analysis/GainLines.h"
#include "graph/GraphText.h"
#include "graph/IntegralDirectivity.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QPainter>

namespace {

QString PlaneLabel(const TAntenna& antenna, int plane) {
    // Planes 1 and 2 of an E/H antenna read E and H; any other plane, and every plane of another
    // antenna, reads as its number.
    if (antenna.EHPlanes && plane <= 2)
        return plane == 1 ? QStringLiteral("E") : QStringLiteral("H");
    return QString::number(plane);
}

} // namespace

std::vector<TPrintedGain> GainTable(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TPrintedGain> entries;
    for (const TAntenna* antenna : antennas) {
        if (antenna->Empty)
            continue;
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& p = antenna->Plans[plane];
            const std::optional<TPlaneGain> gain = PlaneGainOf(p);
            if (p.Empty || !p.Visible || !gain)
                continue;
            std::vector<GainEfficiency> efficiencies;
            // Efficiencies need the directivity estimates, which come only from the E and H
            // planes, so other antennas get none.
            if (antenna->EHPlanes)
                efficiencies = EfficienciesOf(
                    gain->GainDbi, DirectivityEstimates(antenna->Plans[1], antenna->Plans[2]));
            TPrintedGain entry{QFileInfo(antenna->FileName).fileName() + QStringLiteral(", ") +
                                   PlaneLabel(*antenna, plane),
                               GainLines(*gain, efficiencies)};
            entry.Lines << Text(633) + QStringLiteral(": ") + gain->Reference +
                               QStringLiteral(", ") + GainNumberText(gain->ReferenceGainDbi) +
                               QStringLiteral(" dBi");
            entries.push_back(entry);
        }
    }
    return entries;
}

void PrintGainTable(QPainter& canvas, const TPageLayout& l, int left, int right, TPageFlow& flow,
                    const std::vector<TPrintedGain>& entries) {
    if (entries.empty())
        return;
    const int line = l.At(17);
    const auto heading = [&] {
        canvas.setPen(Qt::black);
        DrawTextAt(canvas, left + l.At(20), flow.Y(), Text(601));
        flow.Down(line);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.drawLine(left, flow.Y() - l.At(4), right, flow.Y() - l.At(4));
    };
    const auto nameLine = [&](const QString& name) {
        DrawTextAt(canvas, left + l.At(20), flow.Y(), name);
        flow.Down(line);
    };
    // An entry starts with its name and its first line together.
    flow.Room(3 * line);
    heading();
    for (const TPrintedGain& entry : entries) {
        // Two lines keep a name from ending a page without any of its lines under it.
        if (flow.Room(2 * line))
            heading();
        nameLine(entry.Name);
        for (const QString& text : entry.Lines) {
            if (flow.Room(line)) {
                heading();
                nameLine(Continued(entry.Name));
            }
            DrawTextAt(canvas, left + l.At(40), flow.Y(), text);
            flow.Down(line);
        }
    }
}
