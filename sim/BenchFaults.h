#pragma once

#include <optional>
#include <vector>

namespace sim {

// Slow faults of a real bench, the kind that averaging several revolutions
// meets: the received level drifting with time (a warming amplifier), and a
// reflection off something that moves in the room, which adds a side lobe
// whose direction changes from one turn to the next. Both are off by default.
struct BenchFaults {
    double driftDbPerMinute = 0.0;
    // Peak level of the moving reflection, dB relative to the pattern's
    // maximum; none when not set.
    std::optional<double> reflectionDb;
    // A level added in dB turn by turn of a run, as a bench whose transmitter
    // steps its power between revolutions: the first value during the first
    // turn from the plotting start, the next during the next, the last one
    // for every later turn. None when empty.
    std::vector<double> turnLevelsDb;

    // Direction (degrees) of the reflection at a time: it swings 40 degrees
    // either side of 120 degrees in 210 s, so that turns of a minute or so
    // each meet it elsewhere.
    static double reflectionDirection(double elapsedMs);

    // The level that reaches the detector for the pattern's level in a
    // direction, elapsedMs after the module started: the drift added in dB,
    // the reflection (a lobe about 10 degrees wide) added in power.
    double levelDb(double patternDb, double degrees, double elapsedMs) const;

    // What turnLevelsDb adds once the positioner has turned this many degrees
    // past the plotting start of its run (negative before it: the first turn's).
    double turnLevelDb(double degreesPastStart) const;
};

} // namespace sim
