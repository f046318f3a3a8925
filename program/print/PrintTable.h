#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>

#include <vector>

// One plane line of the printed measurement table, as its cells read.
struct TPrintedPlaneRow {
    QString Label;       // "E" or "H" for a two-plane antenna, else the pattern number
    QString Attenuation; // general format, whole numbers without a decimal point
    QString MSL;         // one decimal
    QString MSP;         // whole degrees
    QString Beamwidth;   // whole degrees, "-" when the two half-power angles meet
};

// The block of one antenna: its name line and one line per shown plane.
struct TPrintedAntennaBlock {
    QString Name; // "Last Acquisition" for the acquisition slot, else the file name without folder
    QString AntennaType;
    QString PlaneWord; // "Plane" for a two-plane antenna, else "Pattern"
    std::vector<TPrintedPlaneRow> Rows;
};

// The table's blocks in the current language, slots 1..7 in order. A slot
// whose antenna is empty or shows none of its planes has no block; a block
// lists the planes that are shown and hold a pattern, planes 1..8 in order,
// so an antenna whose shown planes hold nothing has a block without rows.
std::vector<TPrintedAntennaBlock>
MeasurementTable(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// An antenna that has a block: not empty, and showing a plane.
bool PrintsInTable(const TAntenna& antenna);
// A block's name: "Last Acquisition" for the acquisition slot, else the file
// name without folder.
QString PrintedAntennaName(const TAntenna& antenna, int slot);
// A plane's label: "E" or "H" for a two-plane antenna, else its number.
QString PrintedPlaneLabel(const TAntenna& antenna, int plane);

// The line that names a folder under the title of the E/H and 3D pages: its
// file name without folder and its antenna type, whichever it has.
QString FolderLine(const TAntenna& antenna);
