#pragma once

#include "antenna/Antenna.h"

#include <vector>

// A null and a lobe must stand out of the pattern by this much: a null is a
// minimum at least this far below the lower of the two maxima around it, and
// a lobe a maximum at least this far above the higher of the two minima around
// it. The bench's noise (a few tenths of a dB) never gives a ripple that deep,
// so a noisy recording has the nulls and lobes of the pattern itself.
constexpr double NullProminenceDb = 3.0;

// The levels as the figures read them: a level at or under the floor, or no
// finite number, is the floor itself, so that runs of floor levels are equal.
// The peak is the first highest level in 0..359 (the rule of the running
// maximum), so a flat plane has its peak at 0.
//
// A level at the floor only bounds the true level from above. So does the
// mean of revolutions of which some were at the floor there (a plane whose
// spread has its lowest level at the floor): the true level of such a turn,
// and so the true mean, may lie lower. The figures that rest on such a level
// are bounds. The peak is taken as found.
struct PatternLevels {
    double level[AngleCount];
    // The true level may lie lower than level.
    bool upperBound[AngleCount] = {};
    int peak = 0;
    // The peak rises above the floor, and no higher than full scale (a level
    // above it is damage): there is a main lobe.
    bool signal = false;
    // The main lobe fills the circle: no level lies 3 dB or more below the
    // peak, nor is an upper bound, under which a deeper level might hide.
    bool omnidirectional = false;

    explicit PatternLevels(const float (&levels)[AngleCount]);
    // A plane's levels, with the upper bounds of its spread of revolutions.
    explicit PatternLevels(const TPlan& plane);
    double Peak() const { return level[peak]; }
    // The level d degrees from the peak, d of either sign, and whether it is
    // an upper bound.
    double At(int d) const;
    bool UpperBoundAt(int d) const;

private:
    void Read(const float (&levels)[AngleCount]);
};

bool AtFloor(double level);

// Where the main lobe crosses a level on one side (dir +1 towards growing
// angles, -1 the other way), as a distance from the peak: between lo and hi,
// exact when they are equal, hi infinite when only lo is known (the level lies
// under an upper bound, as under the floor). Linear between whole degrees; a
// crossing sample that is an upper bound gives the interpolation with it as hi
// and the last level before it as lo. found is false when the lobe never falls
// to the level.
struct Crossing {
    double lo = 0.0;
    double hi = 0.0;
    bool found = false;
};

Crossing CrossingSide(const PatternLevels& levels, int dir, double threshold);

// Levels met walking round from the peak, as distances from the peak in the
// direction of growing angles: the first and the last distance at which the
// walk met the run's level (a null met at several places, as a run of floor
// levels broken by noise, spans them all), and that level.
struct LevelRun {
    int start = 0;
    int end = 0;
    double level = 0.0;
    double Middle() const { return (start + end) / 2.0; }
};

// The pattern cut into lobes by its nulls, found by walking once round the
// circle from the peak towards growing angles: a minimum is a null once the
// level has risen NullProminenceDb above it, a maximum the top of a lobe once
// the level has fallen that far below it. Shoulders and ripples shallower than
// that belong to the lobe they sit on.
struct PatternLobes {
    // In walk order, at distances 1..359: the first is the first null on the
    // side of growing angles, the last the first null on the other side (one
    // null can be both). Empty when the walk finds no null.
    std::vector<LevelRun> nulls;
    // tops[i] is the top of the lobe between nulls[i] and nulls[i + 1] (at its
    // first highest level); the main lobe is the one round the peak.
    std::vector<LevelRun> tops;
    // Index in tops of the back lobe, the lobe that holds the direction 180
    // degrees from the peak; -1 when that direction lies in the main lobe or
    // in a null.
    int backLobe = -1;
};

PatternLobes FindLobes(const PatternLevels& levels);

// The distance from the peak at which a first null lies nearest the peak: its
// middle, or for a null at the floor, which may lie anywhere among its floor
// levels, the one nearest the peak (ahead: the null met first on the side of
// growing angles, else the one met last).
double NearestNullDistance(const LevelRun& null, bool ahead);
