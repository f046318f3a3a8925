#pragma once

#include "analysis/SpreadBand.h"
#include "graph/Angles.h"

#include <QString>

#include <utility>
#include <vector>

// Folders for antenna files: where they are kept and where the next open or
// save dialog starts.
struct TParam {
    QString AntennaDir;
    QString BrowseDir;
};
extern TParam Param;

// Name of the profile file that keeps the user's settings, in IniFolder().
inline constexpr char IniFileName[] = "ORBITSCN.INI";

// Port of the acquisition module: 1 LPT1, 2 LPT2, 3 USB; the data-port address
// (parallel port base address, 0 for USB) and the status-port address beside
// it, always PortAddress + 1.
extern int PortType;
extern int PortAddress;
extern int PortStatusAddress;

// Sets the three port variables together.
void SetPort(int type, int address);

constexpr int RecentFileCount = 4;

// The key of View > Pattern Marks in the profile file's "PREFERENCES" and its
// value when the marks are shown ("Hidden" otherwise).
inline constexpr char PatternMarksKey[] = "Pattern Marks";
inline constexpr char PatternMarksShownValue[] = "Shown";
// The key of View > Legend in "PREFERENCES": "Shown" (the default) or "Hidden".
inline constexpr char LegendKey[] = "Legend";
// The main window's place and size in "WINDOW" (WindowPlacement.h).
inline constexpr char WindowSection[] = "WINDOW";
inline constexpr char WindowPlacementKey[] = "Main Window";

// What the profile file holds for the main window and its graph control; the
// other settings go straight to their program-wide variables.
struct TIniWindowSettings {
    QString RecentFiles[RecentFileCount];
    int Step3D = 10;
    int DrawMode3D = 2;
    TZeroAt ZeroAt = cTop;
    bool PatternMarks = false; // View > Pattern Marks
    TSpreadBand SpreadBand = TSpreadBand::MinMax;
    bool Legend = true;      // View > Legend
    QString WindowPlacement; // as stored, empty when none
};

// Reads every setting of the profile file, a missing file or key giving its
// default: the antenna folder (kept only when it exists), the port, the
// language (Qt's own texts follow it), pop-up hints, the 3D resolution and
// drawing mode, the 2D zero position, the pattern marks, the revolutions per
// acquisition and the spread band, and the four recent files.
TIniWindowSettings ReadIniFile();

// Writes one value of the profile file. A failed write shows
// "Unable to write to <file>" in the current language and gives false; the
// caller stops there.
bool WriteIniString(const QString& section, const QString& key, const QString& value);

// Writes several values of one section of the profile file at once, in one
// rewrite of the file, as WriteIniString does one.
bool WriteIniStrings(const QString& section,
                     const std::vector<std::pair<QString, QString>>& values);

// The five language names of the profile file and the Preferences list, in
// the order of their offsets 0, 1000, ..., 4000.
inline constexpr int LanguageCount = 5;
QString LanguageName(int index);
// The offset of a stored language name, compared exactly; 0 for any other text.
int LanguageOffsetOf(const QString& name);
