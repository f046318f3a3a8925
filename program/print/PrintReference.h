#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class TPageFlow;
class TPageLayout;

// The references of the printed planes, as the Pattern Metrics window gives
// them, under the tables of the table page: one block for each antenna of the
// measurement table with a shown plane that has a reference, its rows those
// of the window (what the reference is, its widths and side lobe, the
// differences, the cosⁿ fit) and a column for each of its used planes.
struct TPrintedReferenceBlock {
    QString Name;                  // the file name without folder
    QStringList Planes;            // "E", "H" or the plane numbers
    std::vector<QStringList> Rows; // one value per plane, "-" for none
};

std::vector<TPrintedReferenceBlock>
ReferenceTable(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Draws the blocks down the flow, between left and right, in the painter's
// font; nothing when there are none. A value wider than its column takes more
// lines; a reference's name that would take more than two is given in full
// under its block, its cell marked "(1)", "(2)" as the note. A row that would cross the page's foot
// goes on a new page under its block's heading again, the name marked as
// continued.
void PrintReferenceTable(QPainter& canvas, const TPageLayout& layout, int left, int right,
                         TPageFlow& flow, const std::vector<TPrintedReferenceBlock>& blocks);
