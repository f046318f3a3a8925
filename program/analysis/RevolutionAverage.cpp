/*
 * Folds recorded revolutions into one plane. AverageRevolutions averages linear powers per degree,
 * takes the sample deviation of those powers relative to the mean, and keeps the lowest and
 * highest levels. It then measures each revolution's half-power width separately through a scratch
 * plane. ApplyAverage writes the mean into a plane, rebuilds MSL, MSP and the half-power angles
 * with the same running-maximum and half-power routines, and attaches or clears the spread.
 */
#include "RevolutionAverage.h"

#include "antenna/Measurements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double LinearPower(float level) {
    // For example, -3 dB gives a power of about 0.501.
    return std::pow(10.0, level / 10.0);
}

// Half-power width of one revolution around its first maximum, or NaN when
// either -3 dB crossing is missing.
float HalfPowerWidth(const TRevolutionLevels& levels) {
    TPlan plane;
    std::copy(levels.begin(), levels.end(), plane.Data);
    ScanMaximum(plane);
    // Both are preset to NaN, so an output left unwritten counts as a missing crossing.
    float halfPower1 = std::numeric_limits<float>::quiet_NaN();
    float halfPower2 = halfPower1;
    ComputeHalfPower(plane.MSP, plane.Data, plane.MSL, halfPower1, halfPower2);
    if (!std::isfinite(halfPower1) || !std::isfinite(halfPower2))
        return std::numeric_limits<float>::quiet_NaN();
    // The fmod keeps a width that straddles 0° positive: 10 and 350 give (10 - 350 + 360) mod 360
    // = 20.
    return static_cast<float>(std::fmod(double(halfPower1) - halfPower2 + AngleCount, AngleCount));
}

} // namespace

TRevolutionAverage AverageRevolutions(const std::vector<TRevolutionLevels>& revolutions) {
    TRevolutionAverage average;
    const std::size_t count = revolutions.size();
    if (count == 0)
        return average;
    TPlaneSpread& spread = average.Spread;
    spread.Revolutions = static_cast<int>(count);
    for (std::size_t k = 0; k < AngleCount; ++k) {
        double sum = 0.0;
        // Lowest and highest start from the first revolution; count > 0 is checked above.
        float low = revolutions.front()[k];
        float high = low;
        for (const TRevolutionLevels& levels : revolutions) {
            sum += LinearPower(levels[k]);
            low = std::min(low, levels[k]);
            high = std::max(high, levels[k]);
        }
        const double mean = sum / static_cast<double>(count);
        // The deviation is of the powers about their mean, the level the
        // plane shows, so that the band of one deviation lies round it.
        double squares = 0.0;
        for (const TRevolutionLevels& levels : revolutions) {
            const double off = LinearPower(levels[k]) - mean;
            squares += off * off;
        }
        // The n - 1 divisor needs two revolutions; a single one gives 0.
        const double deviation =
            count > 1 ? std::sqrt(squares / static_cast<double>(count - 1)) : 0.0;
        average.Mean[k] = static_cast<float>(10.0 * std::log10(mean));
        spread.Sd[k] =
            mean > 0.0 ? static_cast<float>(DbPerRelativePower * deviation / mean) : 0.0f;
        spread.Min[k] = low;
        spread.Max[k] = high;
    }
    for (const TRevolutionLevels& levels : revolutions) {
        const float width = HalfPowerWidth(levels);
        if (std::isfinite(width))
            spread.HalfPowerWidths.push_back(width);
    }
    return average;
}

void ApplyAverage(TPlan& plane, const TRevolutionAverage& average, int startAngle) {
    std::copy(average.Mean.begin(), average.Mean.end(), plane.Data);
    // MSL and MSP are reset so the running maximum starts over from the floor.
    plane.MSL = static_cast<float>(PatternFloorDb);
    plane.MSP = 0;
    // With startAngle 359 the loop visits 0, 1 … 359, so startAngle itself comes last.
    for (int j = 1; j <= AngleCount; ++j) {
        const int k = (startAngle + j) % AngleCount;
        ApplyRunningMaximum(plane, k, plane.Data[k]);
    }
    ComputeHalfPower(plane.MSP, plane.Data, plane.MSL, plane.HalfPower1, plane.HalfPower2);
    if (average.Spread.Revolutions >= 2)
        SetPlaneSpread(plane, average.Spread);
    else
        ClearPlaneSpread(plane);
}
