#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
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

// Draws the blocks from y (pixels) down, between left and right, in the
// painter's font; nothing when there are none. Returns the y under what it
// drew (y itself when it drew nothing).
int PrintReferenceTable(QPainter& canvas, const TPageLayout& layout, int left, int right, int y,
                        const std::vector<TPrintedReferenceBlock>& blocks);
