/*
 * Rounds doubles to int half to even, saturating at the int range and mapping NaN to 0; ModRound
 * builds wrapped remainders on that rounding.
 */
#include "Rounding.h"

#include <cmath>
#include <limits>

int Round(double x) {
    if (std::isnan(x))
        return 0;
    const double r = std::nearbyint(x);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int ModRound(int n, double x) {
    const int q = Round(x) / n;
    return Round(n * (x / n - q));
}
