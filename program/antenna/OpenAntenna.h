#pragma once

#include "antenna/Antenna.h"
#include "antenna/ReadFailure.h"

#include <QString>

#include <memory>

// The parts of opening a file into an antenna slot that need no window: the
// main window adds the hourglass, the swap of the slot's record, the recent
// file list and the refresh.

// Reads fileName into a new record reset for slot (so it has the slot's kind
// and colours) and named Tempo.ant in the program's folder: as exported text
// when the name ends in "txt" in any case, as CSV for ".csv" and as MSI Planet
// for ".msi" or ".pln" (any case), else as an antenna data file.
// Returns the reader's result; antenna holds the record only when it is 0.
// A damaged file's reason goes to why when given. A pattern holding a level
// above full scale is read as it is, and the user is told the first one.
int ReadAntennaForSlot(const QString& fileName, int slot, std::unique_ptr<TAntenna>& antenna,
                       TReadFailure* why = nullptr);

// Tells the user why a read failed: the file name, one carriage return and
// the text of the result; for a damaged file (format error or other failure)
// a line break and the reader's reason follow when it gave one. A load that
// has already said why shows nothing.
void ReportReadFailure(const QString& fileName, int result, const TReadFailure& why = {});

// The slot a freshly read record goes to when it was opened for slot while
// tab tabIndex (0 "1 - 2", 1 "3 - 4", 2 "5", 3 "6") is current. More than two
// patterns opened on a two-plane tab make a phased-array antenna: the user is
// told, and it goes to folder 5 (slot 6) or else folder 6 (slot 7), whichever
// is empty first, taking that slot's colours. With both folders in use it is
// refused, the user is told, and the result is 0.
int ChooseTargetSlot(TAntenna& antenna, const QString& fileName, int slot, int tabIndex,
                     bool slot6Empty, bool slot7Empty);
