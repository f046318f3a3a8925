#pragma once

#include "analysis/DirectivityEstimates.h"
#include "analysis/PatternMetrics.h"
#include "antenna/Antenna.h"

#include <QString>

#include <optional>
#include <vector>

// What `orbitscan info` tells of one antenna file, before it is laid out as
// text or JSON: the stored measurements of each pattern as the program keeps
// them, and the pattern metrics the Pattern Metrics window shows.

struct TPlaneReport {
    int Plane = 0; // 1..8
    QString Name;  // "E" or "H" for an E/H folder's planes 1 and 2, else the number
    const TPlan* Plan = nullptr;
    PlaneMetrics Metrics;
};

struct TAntennaReport {
    QString FileName;
    const TAntenna* Antenna = nullptr;
    // The file opens into an E/H folder (one or two patterns); otherwise into a
    // phased-array folder.
    bool EHFolder = false;
    std::vector<TPlaneReport> Planes; // the patterns, by plane number
    // Directivity estimates of an E/H folder's planes 1 and 2 (not set for a
    // phased-array folder).
    FolderDirectivity Directivity;
};

TAntennaReport ReportOf(const QString& fileName, const TAntenna& antenna, int slot);

// The stored half-power width in whole degrees as the data table shows it;
// nothing where the table shows "-" (0, or 180 degrees and more).
std::optional<int> StoredBeamwidth(const TPlan& plan);

// A text with its line breaks (CR LF, CR or LF) as LF.
QString WithLineFeeds(const QString& text);
