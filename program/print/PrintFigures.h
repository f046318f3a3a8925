#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>

#include <vector>

class QPainter;
class TPageFlow;
class TPageLayout;

// The pattern figures the table page adds when the page setup asks for them:
// per plane the -10 dB and first-null widths, the highest side lobe and the
// front-to-back ratio, each as the Pattern Metrics window writes it ("-"
// where it does not apply), and the plane's recording date.
constexpr int PrintedFigureCount = 4;

struct TPrintedFigureRow {
    QString Label; // "E" or "H" for a two-plane antenna, else the pattern number
    QString Recorded;
    QString Values[PrintedFigureCount];
};

// One block per antenna of the measurement table, with its author and type.
struct TPrintedFigureBlock {
    QString Name;
    QString AntennaType;
    QString Author;
    std::vector<TPrintedFigureRow> Rows;
};

std::vector<TPrintedFigureBlock> FiguresTable(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Draws the blocks under a heading down the flow, between left and right, in
// the painter's font; nothing when there are none. A plane that would cross
// the page's foot goes on a new page under the heading again and its block's
// name, marked as continued.
void PrintFiguresTable(QPainter& canvas, const TPageLayout& layout, int left, int right,
                       TPageFlow& flow, const std::vector<TPrintedFigureBlock>& blocks);
