#pragma once

// Geometry shared by the E/H and 3D views: points in the scene, their
// orthographic projection on the screen and the scale of pattern radii.

#include <algorithm>
#include <cmath>

struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A projected point relative to the drawing's centre, in the scene's units
// (screen y grows downward).
struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Projects points[0..n] seen from the viewing angles (radians):
// x' = cos a x + sin a z, y' = sin a sin e x + cos e y - sin e cos a z.
void ProjectPoints(const Point3* points, Point2* out, int n, float elevationRad, float azimuthRad);

// Unit view direction of the viewing angles (radians), pointing from the
// viewer into the screen: (-cos e sin a, sin e, cos e cos a).
void ViewVectorOf(float elevationRad, float azimuthRad, float (&out)[3]);

// A level as the scene draws it. Levels come from files and the module and may
// be anything: NaN counts as the bottom of the scale (-30 dB, no signal) and
// every level is held to +-1000 dB, far outside the picture, so that no
// coordinate, sort key or power overflows. Inline: the 2D views bound every
// point of every trace.
inline float BoundedLevel(float level) {
    if (std::isnan(level))
        return -30.0f;
    return std::clamp(level, -1000.0f, 1000.0f);
}

// Radius of a level on the scene's scale: 0 at -30 dB, 333 at 0 dB (negative
// below -30 dB).
float SceneRadius(float level);

// The 360 scene radii of a plane's samples; an empty plane has radius 0.
void SceneRadii(const float* samples, bool empty, float (&radii)[360]);
