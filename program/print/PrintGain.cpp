#include "PrintGain.h"

#include "PageLayout.h"
#include "analysis/GainLines.h"
#include "graph/GraphText.h"
#include "graph/IntegralDirectivity.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QPainter>

namespace {

QString PlaneLabel(const TAntenna& antenna, int plane) {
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

void PrintGainTable(QPainter& canvas, const TPageLayout& l, int left, int right, int y,
                    const std::vector<TPrintedGain>& entries) {
    if (entries.empty())
        return;
    const int line = l.At(17);
    canvas.setPen(Qt::black);
    DrawTextAt(canvas, left + l.At(20), y, Text(601));
    y += line;
    canvas.setPen(QPen(Qt::black, 1));
    canvas.drawLine(left, y - l.At(4), right, y - l.At(4));
    for (const TPrintedGain& entry : entries) {
        DrawTextAt(canvas, left + l.At(20), y, entry.Name);
        y += line;
        for (const QString& text : entry.Lines) {
            DrawTextAt(canvas, left + l.At(40), y, text);
            y += line;
        }
    }
}
