/*
 * Builds the E/H view's scene in three dimensions. Each cut becomes two 181-point petals from its
 * 360-entry radius table. The six axis ends lie at 233 times the scale. The order in which axes
 * and petals are painted is chosen from the viewing angles. Each cut also gets one flat shade.
 */
#include "EHScene.h"

#include "Angles.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

int Shade(double x) {
    return std::clamp(Round(x * 255), 0, 255);
}

} // namespace

EHShades EHPetalShades(const float (&v)[3], float elevation) {
    // The E shade is |v[2]| divided by the squared length, clamped to 0..255; the unit vector (0,
    // 0, 1) gives 255.
    const double squared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    return {Shade(std::fabs(v[2] / squared)), Shade(std::sin(Radians(elevation)))};
}

void EHPetalPoints(const float (&radii)[360], EHPetal petal, Point3 (&points)[181]) {
    const int first = petal == PetalE1 || petal == PetalH1 ? 0 : 180;
    const bool inXY = petal == PetalE1 || petal == PetalE2;
    for (int k = 0; k < 181; ++k) {
        // k runs to 180 inclusive, so E2 and H2 end at 360 taken as 0, closing on the first
        // sample.
        const int angle = (first + k) % 360;
        const float c = static_cast<float>(std::cos(Radians(angle)) * radii[angle]);
        const float s = static_cast<float>(std::sin(Radians(angle)) * radii[angle]);
        points[k] = inXY ? Point3{c, s, 0.0f} : Point3{c, 0.0f, s};
    }
}

void EHAxisPoints(float scale, Point3 (&points)[6]) {
    const float d = 233 * scale;
    points[0] = {d, 0, 0};
    points[1] = {-d, 0, 0};
    points[2] = {0, d, 0};
    points[3] = {0, -d, 0};
    points[4] = {0, 0, d};
    points[5] = {0, 0, -d};
}

std::array<EHStep, 4> EHStepOrder(float azimuth, float elevation) {
    const bool azimuthBelow = azimuth < 90;
    const bool elevationBelow = elevation < 90;
    if (azimuthBelow && elevationBelow)
        return {{{2, PetalE1}, {4, PetalH1}, {3, PetalE2}, {5, PetalH2}}};
    // Reached when exactly one of the two angles is below 90.
    if (azimuthBelow != elevationBelow)
        return {{{2, PetalE1}, {5, PetalH2}, {3, PetalE2}, {4, PetalH1}}};
    return {{{4, PetalH1}, {2, PetalE1}, {5, PetalH2}, {3, PetalE2}}};
}
