#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>

#include <vector>

class QPainter;
class TPageFlow;
class TPageLayout;

// The directivity estimates of an E/H antenna as the printed table under the
// measurement table gives them: Kraus, Tai and Pereira, McDonald, Pozar and
// the integral, each as the Pattern Metrics window writes it ("-" where it
// does not apply).
constexpr int PrintedEstimateCount = 5;

struct TPrintedDirectivityRow {
    QString Name; // the file name without folder, as in the measurement table
    QString Values[PrintedEstimateCount];
};

// A row for every E/H antenna of the measurement table (one that shows a
// plane) with at least one estimate that applies, slots in order.
std::vector<TPrintedDirectivityRow>
DirectivityTable(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Draws the rows under a heading line down the flow, between left and right,
// in the painter's font; nothing when there are none. A row that would cross
// the page's foot goes on a new page under the heading again.
void PrintDirectivityTable(QPainter& canvas, const TPageLayout& layout, int left, int right,
                           TPageFlow& flow, const std::vector<TPrintedDirectivityRow>& rows);
