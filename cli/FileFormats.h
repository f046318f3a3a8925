#pragma once

#include "antenna/Antenna.h"

#include <QString>

// The file formats the companion writes, told by the name's extension in any
// case: the program's antenna file (.ant, the current layout), its text
// export (.txt), CSV (.csv) and MSI Planet (.msi or .pln).
enum class TFileFormat { Unknown, Antenna, Text, Csv, Msi };

TFileFormat FormatOfName(const QString& fileName);

// The extensions written, for messages.
QString WrittenExtensions();

// Writes the antenna in format in one piece, as the program's Save and
// Export do; false, with a message on standard error, when it cannot.
bool WriteAntennaFile(TAntenna& antenna, TFileFormat format, const QString& fileName);
