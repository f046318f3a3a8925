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
};

constexpr int PrintTitleLength = 40;

// The one record of the run; the main window's creation puts it back to the
// start values above.
extern TPageSettings PageSettings;
