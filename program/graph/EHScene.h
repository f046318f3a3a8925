#pragma once

#include "ViewGeometry.h"

#include <array>

// The E/H view's scene: the E cut as two half-pattern petals in the x-y plane,
// the H cut as two petals in the x-z plane, and the six axis end points.

enum EHPetal { PetalE1, PetalE2, PetalH1, PetalH2 };

// Flat shades 0..255 of the E petals (magenta) and the H petals (green): E
// follows the view vector's z component, H the sine of the elevation (degrees).
struct EHShades {
    int e = 0;
    int h = 0;
};
EHShades EHPetalShades(const float (&viewVector)[3], float elevation);

// The 181 scene points of a petal: E1 and H1 over the angles 0..180, E2 and H2
// over 180..360, each at its radius from the table.
void EHPetalPoints(const float (&radii)[360], EHPetal petal, Point3 (&points)[181]);

// Axis end points P0..P5: +x, -x, +y, -y, +z, -z at 233 times the axis scale.
void EHAxisPoints(float scale, Point3 (&points)[6]);

// One painting step: the axis from the centre to an end point, then a petal.
struct EHStep {
    int axisPoint = 0;
    EHPetal petal = PetalE1;
};

// The four steps back to front for the viewing angles (degrees).
std::array<EHStep, 4> EHStepOrder(float azimuth, float elevation);
