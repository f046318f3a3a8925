#pragma once

#include <QString>

// The program's own folder: where the executable, its libraries and data
// files (default antenna names, help, catalogue, module programs) live.
QString ProgramFolder();

// The full path of a file in the program's folder.
QString ProgramFile(const QString& name);

// Tests point the program's folder elsewhere; an empty path restores it.
void SetProgramFolder(const QString& folder);

// True when folder is the program's folder, reached by any path or link.
bool IsProgramFolder(const QString& folder);

// The name an antenna folder of slot has until it is saved: "Anten" and the
// folder number (slot - 1), extension ".ant".
QString DefaultAntennaName(int slot);

// True when path names, in the program's folder, one of the files the program
// reads from there (the help files of every language, the module's programs,
// the detector calibration, the antenna type catalogue) or a default antenna
// name. Names match whatever their letter case, folders through any link.
bool IsProgramDataFile(const QString& path);
