/*
 * Converts window vectors, pattern angles and screen angles in degrees, and builds once a table of
 * the cosine and sine of each whole degree.
 */
#include "Angles.h"

#include "platform/Rounding.h"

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

double Radians(double degrees) {
    return degrees * std::numbers::pi * (1.0 / 180.0);
}

int ScreenAngle(int rotSign, int zeroAngle, double patternAngle) {
    return ModRound(360, rotSign * patternAngle + zeroAngle + 720);
}

int PatternAngleAtScreen(int rotSign, int zeroAngle, int screenAngle) {
    // The outer + 360 and % 360 keep the result in 0..359: rotSign -1, zeroAngle 90, screenAngle 0
    // gives 450 % 360 = 90.
    return ((rotSign * screenAngle + 360 - rotSign * zeroAngle) % 360 + 360) % 360;
}

const TWholeDegrees& WholeDegrees() {
    // The lambda runs only on the first call; every later call returns the same table.
    static const TWholeDegrees table = [] {
        TWholeDegrees t;
        for (int i = 0; i < 360; ++i) {
            t.Cos[i] = std::cos(Radians(i));
            t.Sin[i] = std::sin(Radians(i));
        }
        return t;
    }();
    return table;
}
