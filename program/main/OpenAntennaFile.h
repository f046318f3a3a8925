#pragma once

#include <QString>

// Opens an antenna data file or an exported text file into an antenna slot of
// the main window: reads it into a new record, moves a multi-pattern file to
// folder 5 or 6, puts the record in place of the slot's one and shows its
// planes. A file that cannot be read leaves every slot as it was.
void OpenAntennaFile(const QString& fileName, int slot);

// The whole path of a file name, a relative one taken from the working
// folder; empty for an empty name.
QString WholeFileName(const QString& fileName);
