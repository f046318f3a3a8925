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
    for (int i = m - 90; i <= m + 90; ++i) {
        const int f = (i % 360 + 360) % 360;
        const double power = Power(e[f]);
        // |sin(f + 90)| = |cos f|.
        sumE += std::fabs(std::sin(Radians((f + 90) % 360))) * power;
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
