#pragma once

#include "antenna/Antenna.h"

#include <QString>

#include <memory>

// The parts of opening a file into an antenna slot that need no window: the
// main window adds the hourglass, the swap of the slot's record, the recent
// file list and the refresh.

// Message for a failed read: the file name, one carriage return and the text
// of the result; empty for a load that has already told the user why.
QString ReadFailureMessage(const QString& fileName, int result);

// Reads fileName into a new record reset for slot (so it has the slot's kind
// and colours) and named Tempo.ant in the program's folder: as exported text
// when the name ends in "txt" in any case, else as an antenna data file. On
// failure the user is told and nothing is returned.
std::unique_ptr<TAntenna> ReadAntennaForSlot(const QString& fileName, int slot);

// The slot a freshly read record goes to when it was opened for slot while
// tab tabIndex (0 "1 - 2", 1 "3 - 4", 2 "5", 3 "6") is current. More than two
// patterns opened on a two-plane tab make a phased-array antenna: the user is
// told, and it goes to folder 5 (slot 6) or else folder 6 (slot 7), whichever
// is empty first, taking that slot's colours. With both folders in use it is
// refused, the user is told, and the result is 0.
int ChooseTargetSlot(TAntenna& antenna, const QString& fileName, int slot, int tabIndex,
                     bool slot6Empty, bool slot7Empty);
