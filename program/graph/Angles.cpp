#include "Angles.h"

#include <cmath>
#include <numbers>

float VectorAngle(double dx, double dy) {
    const double toDegrees = 180.0 * (1.0 / std::numbers::pi);
    if (dx > 0) {
        double a = std::atan(dy / dx) * toDegrees;
        if (dy < 0)
            a += 360.0;
        return static_cast<float>(a);
    }
    if (dx < 0)
        return static_cast<float>(std::atan(dy / dx) * toDegrees + 180.0);
    return dy > 0 ? 90.0f : 270.0f;
}
