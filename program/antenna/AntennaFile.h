#pragma once

#include "antenna/Antenna.h"

#include <QString>

// Writes the antenna as a binary antenna data file of the current version.
// 0 = written; any other value = the file could not be written.
int SaveAntennaFile(TAntenna* antenna, const QString& fileName);
