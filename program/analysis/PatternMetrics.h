#pragma once

#include "PatternFigure.h"
#include "antenna/Antenna.h"

// Standard figures of a radiation pattern, computed from a plane's 360 levels
// (dB, one per degree). The bench measures nothing below the floor of
// -30 dB (PatternFloorDb): a figure that rests on a level at the floor is a
// bound, never an exact value.
//
// The main lobe is the lobe round the first highest level in 0..359 (the rule
// of the running maximum). A plane whose highest level is at the floor has no
// main lobe, and then no figure applies; nor does any when a level lies above
// the 0 dB full scale (AboveFullScale), which is damage. Nulls and lobes are
// those of PatternLobes.h: they must stand NullProminenceDb out of the
// pattern, so that noise makes none.
//
// A figure that does not apply carries its reason: the plane is empty, has no
// main lobe, or is omnidirectional (never 3 dB below its peak) for the widths
// and side lobes; the rest are given with each figure.

// Width in degrees of the main lobe where it has fallen dropDb below the peak,
// the crossing on each side interpolated linearly between whole degrees.
// Where the crossing sample is at the floor, the true crossing lies nearer the
// peak than the interpolation with -30 dB: the width is AtMost. Where the
// threshold itself is under the floor, the crossing cannot be seen: the width
// is AtLeast the span of the levels above the floor. NeverFallsSoFar when the
// lobe fills the circle down to that level.
PatternFigure BeamwidthAt(const float (&levels)[AngleCount], double dropDb);

// Width between the first nulls on each side of the main lobe, each at the
// middle of the places its level is met. A null at the floor may lie anywhere
// among its floor levels: the width is then AtLeast its value with the
// nearest ones. A single null at the floor, met on both sides, bounds the
// width in the same way; a single null above the floor (a cardioid's) gives
// NoNullEachSide, as a pattern without nulls does.
PatternFigure FirstNullBeamwidth(const float (&levels)[AngleCount]);

// Side lobes: the lobes beyond the first nulls, less the back lobe (the one
// that holds the direction 180 degrees from the peak, which front-to-back
// measures), by their top relative to the peak (dB, negative or 0). The first
// side lobe is the higher of the two met first beyond the nulls, the highest
// the highest of them all. NoSideLobe when there is none.
PatternFigure FirstSideLobeLevel(const float (&levels)[AngleCount]);
PatternFigure HighestSideLobeLevel(const float (&levels)[AngleCount]);

// Peak against the level 180 degrees away (front-to-back), and against the
// highest level within 30 degrees of that direction (front-to-rear), in dB;
// AtLeast when that level is at the floor. An omnidirectional plane has them
// too, near 0 dB.
PatternFigure FrontToBack(const float (&levels)[AngleCount]);
PatternFigure FrontToRear(const float (&levels)[AngleCount]);

struct PlaneMetrics {
    PatternFigure halfPowerWidth;
    PatternFigure tenDbWidth;
    PatternFigure firstNullWidth;
    PatternFigure firstSideLobe;
    PatternFigure highestSideLobe;
    PatternFigure frontToBack;
    PatternFigure frontToRear;
};

// All the figures of one plane; for an empty plane none applies. A plane
// averaged over revolutions keeps as a bound each degree where a turn was at
// the floor (PatternLobes.h), and its figures say so as they do at the floor.
PlaneMetrics MeasurePlane(const TPlan& plane);

// True when any level is at the floor or no finite number.
bool HasFloorLevel(const float (&levels)[AngleCount]);
// The same for a plane, or a degree of it where a turn of its average was.
bool HasUpperBoundLevel(const TPlan& plane);
