#pragma once

#include <QString>

// The program's own folder: where the executable, its libraries and data
// files (default antenna names, help, catalogue, module programs) live.
QString ProgramFolder();

// The full path of a file in the program's folder.
QString ProgramFile(const QString& name);

// Tests point the program's folder elsewhere; an empty path restores it.
void SetProgramFolder(const QString& folder);
