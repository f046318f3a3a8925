/*
 * Projects scene points orthographically for a pair of viewing angles, gives the matching view
 * direction, and turns levels in dB into scene radii.
 */
#include "ViewGeometry.h"

#include <algorithm>
#include <cmath>

void ProjectPoints(const Point3* points, Point2* out, int n, float elevationRad, float azimuthRad) {
    const float ce = std::cos(elevationRad);
    const float se = std::sin(elevationRad);
    const float ca = std::cos(azimuthRad);
    const float sa = std::sin(azimuthRad);
    // The bound is inclusive, so n+1 points (indices 0 through n) are read and written, and both
    // arrays need that many entries.
    for (int i = 0; i <= n; ++i) {
        const Point3& p = points[i];
        out[i].x = ca * p.x + sa * p.z;
        out[i].y = sa * se * p.x + ce * p.y - se * ca * p.z;
    }
}

void ViewVectorOf(float elevationRad, float azimuthRad, float (&out)[3]) {
    out[0] = -std::cos(elevationRad) * std::sin(azimuthRad);
    out[1] = std::sin(elevationRad);
    out[2] = std::cos(elevationRad) * std::cos(azimuthRad);
}

float SceneRadius(float level) {
    // Linear at 333 units per 30 dB: -30 dB gives 0, -15 dB gives 166.5, 0 dB gives 333, and NaN
    // counts as -30 dB.
    return static_cast<float>(BoundedLevel(level) * 333.0 * (1.0 / 30) + 333);
}

void SceneRadii(const float* samples, bool empty, float (&radii)[360]) {
    for (int i = 0; i < 360; ++i)
        radii[i] = empty ? 0.0f : SceneRadius(samples[i]);
}
