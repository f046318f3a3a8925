#pragma once

#include "Antenna.h"
#include "Measurements.h"

#include <QString>

// Standard figures of a radiation pattern, computed from a plane's 360 levels
// (dB, one per degree). The bench measures nothing below -30 dB: a level at or
// under that floor, or no finite number at all, only says "at most -30 dB".
// A figure that rests on such a level is a bound, never an exact value.
//
// The main lobe is the first highest level in 0..359 (the rule of the running
// maximum). A pattern whose highest level is at the floor or equal to its
// lowest (flat, cleared) has no main lobe, and then every figure is None.
constexpr double PatternFloorDb = -30.0;

struct PatternFigure {
    enum class Kind { None, Exact, AtLeast, AtMost };
    Kind kind = Kind::None;
    double value = 0.0;

    static PatternFigure Exact(double v) { return {Kind::Exact, v}; }
    static PatternFigure AtLeast(double v) { return {Kind::AtLeast, v}; }
    static PatternFigure AtMost(double v) { return {Kind::AtMost, v}; }
    bool operator==(const PatternFigure&) const = default;
};

// "-" for None, the value as number writes it (by default with one decimal in
// the user's locale), preceded by "> " or "< " for a bound.
QString PatternFigureText(const PatternFigure& figure,
                          QString (*number)(double) = FormatOneDecimal);

// Width in degrees of the main lobe where it has fallen dropDb below the peak,
// the crossing on each side interpolated linearly between whole degrees.
// Where the crossing sample is at the floor, the true crossing lies nearer the
// peak than the interpolation with -30 dB: the width is AtMost. Where the
// threshold itself is under the floor, the crossing cannot be seen: the width
// is AtLeast the span of the levels above the floor. None when the lobe fills
// the circle.
PatternFigure BeamwidthAt(const float (&levels)[AngleCount], double dropDb);

// Width between the first local minimum on each side of the main lobe: walking
// out from the peak while the level does not rise; a run of equal minima
// counts by its middle. A minimum at the floor may lie anywhere in its run of
// floor levels: the width is then AtLeast its value with the nearest ends.
// None when the two walks meet (no side lobe).
PatternFigure FirstNullBeamwidth(const float (&levels)[AngleCount]);

// Side lobes: the levels outside the first nulls, relative to the peak (dB,
// negative). The first side lobe is the higher of the two tops met first
// beyond the nulls; the highest is the highest level outside the nulls. None
// when there is no side lobe.
PatternFigure FirstSideLobeLevel(const float (&levels)[AngleCount]);
PatternFigure HighestSideLobeLevel(const float (&levels)[AngleCount]);

// Peak against the level 180 degrees away (front-to-back), and against the
// highest level within 30 degrees of that direction (front-to-rear), in dB;
// AtLeast when that level is at the floor.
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

// All the figures of one plane; all None for an empty plane.
PlaneMetrics MeasurePlane(const TPlan& plane);

// Directivity in dBi from the half-power widths (degrees) of the E and H
// planes: Kraus 41253 / (thetaE thetaH), Tai and Pereira
// 72815 / (thetaE^2 + thetaH^2). A wider beam gives a lower directivity, so a
// width that is AtLeast gives a directivity that is AtMost and the reverse;
// widths bounded in opposite directions, or None, give None.
PatternFigure KrausDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH);
PatternFigure TaiPereiraDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH);

// True when any level is at the floor or no finite number.
bool HasFloorLevel(const float (&levels)[AngleCount]);
// True when the levels have a main lobe (see above).
bool HasMainLobe(const float (&levels)[AngleCount]);
