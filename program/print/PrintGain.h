#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class TPageFlow;
class TPageLayout;

// The gains by comparison kept with the planes of the measurement table, as
// the printed table page gives them under the directivity estimates: one
// entry a plane, its lines those of the Gain by Comparison dialog (the gain,
// its uncertainty at k = 2, the terms, the efficiencies) and the reference.
struct TPrintedGain {
    QString Name; // the file name without folder and the plane's label
    QStringList Lines;
};

// An entry for every shown plane holding a pattern and a kept gain, slots and
// planes in order.
std::vector<TPrintedGain> GainTable(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Draws the entries under a heading down the flow, between left and right, in
// the painter's font; nothing when there are none. A line that would cross
// the page's foot goes on a new page under the heading again and its entry's
// name, marked as continued.
void PrintGainTable(QPainter& canvas, const TPageLayout& layout, int left, int right,
                    TPageFlow& flow, const std::vector<TPrintedGain>& entries);
