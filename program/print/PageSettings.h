#pragma once

#include <QString>

#include <cstdint>

// What the page setup dialog sets for the print job: the page title, whether
// the header shows the date and the time, colour or black traces, and the two
// scales of the printed polar graph. It lasts until the program ends and is
// never written to the profile file.
struct TPageSettings {
    QString PrintTitle; // at most PrintTitleLength characters, may be empty
    std::uint8_t PrintDate = 1;
    std::uint8_t PrintTime = 1;
    std::uint8_t PrintColor = 0;     // 0: every trace prints black
    std::int32_t PrintDbPerDiv = 1;  // dB between the rings of the printed polar graph
    std::int32_t PrintDegPerDiv = 5; // degrees between its spokes
    // The table page adds the pattern figures of every printed plane.
    std::uint8_t PrintFigures = 0;
    // The page setup has been confirmed: its title and colour are the user's.
    // Until then an empty title is the selected folder's antenna type and a
    // PDF file prints in colour.
    bool Confirmed = false;
};

constexpr int PrintTitleLength = 40;

class TAntenna;
// The page title: the one set up, or while none is and the page setup has not
// been confirmed, the antenna type of the folder printed.
QString PrintedTitle(const TPageSettings& settings, const TAntenna& folder);

// The one record of the run; the main window's creation puts it back to the
// start values above.
extern TPageSettings PageSettings;
