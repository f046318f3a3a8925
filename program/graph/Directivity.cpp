#include "Directivity.h"

#include "Angles.h"
#include "ViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Power(float level) {
    return std::exp(std::numbers::ln10 * 0.1 * BoundedLevel(level));
}

} // namespace

float Directivity(const float* e, const float* h, int msp) {
    const int m = (msp % 360 + 360) % 360;
    double maxE = 0.0;
    double sumE = 0.0;
    // The weight is |cos| of the angle from the maximum, so that the figure
    // does not depend on where in the cut the beam points.
    for (int d = -90; d <= 90; ++d) {
        const double power = Power(e[(m + d + 360) % 360]);
        sumE += std::fabs(std::cos(Radians(d))) * power;
        maxE = std::max(maxE, power);
    }
    double maxH = 0.0;
    double sumH = 0.0;
    for (int j = 0; j < 360; ++j) {
        const double power = Power(h[j]);
        sumH += power;
        maxH = std::max(maxH, power);
    }
    const double ratio =
        2 * maxE * maxH / ((std::numbers::pi * sumH * (1.0 / 360)) * ((1.0 / 180) * sumE));
    return static_cast<float>(10 * std::log(ratio) / std::numbers::ln10);
}
