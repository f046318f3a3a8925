/*
 * Sums up how repeatable an averaged plane is, using the per-degree standard deviations and
 * half-power widths that PlaneSpreadOf gives. MainLobeDegrees picks the degrees over which the
 * deviations are judged.
 */
#include "SpreadFigures.h"

#include "MainLobe.h"
#include "antenna/PlaneSpread.h"

#include <algorithm>
#include <cmath>

std::optional<SpreadFigures> MeasureSpread(const TPlan& plane) {
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plane);
    if (plane.Empty || !spread)
        return std::nullopt;
    const std::vector<int> lobe = MainLobeDegrees(plane.Data);
    if (lobe.empty())
        return std::nullopt;
    SpreadFigures figures;
    figures.revolutions = spread->Revolutions;
    double squares = 0.0;
    for (const int k : lobe) {
        const double sd = spread->Sd[static_cast<std::size_t>(k)];
        figures.largestSdDb = std::max(figures.largestSdDb, sd);
        squares += sd * sd;
    }
    // Root of the mean square: deviations of 1 and 3 dB on a two-degree lobe give sqrt((1+9)/2) ≈
    // 2.24 dB.
    figures.rmsSdDb = std::sqrt(squares / static_cast<double>(lobe.size()));
    const std::vector<float>& widths = spread->HalfPowerWidths;
    figures.widthCount = static_cast<int>(widths.size());
    if (widths.size() >= 2) {
        const auto [low, high] = std::minmax_element(widths.begin(), widths.end());
        figures.widthMinDeg = *low;
        figures.widthMaxDeg = *high;
        double mean = 0.0;
        for (const float w : widths)
            mean += w;
        mean /= static_cast<double>(widths.size());
        double variance = 0.0;
        for (const float w : widths)
            variance += (w - mean) * (w - mean);
        // Sample deviation divides by the count less one: widths 10 and 12 give mean 11 and
        // squares 2, so sqrt(2/1) ≈ 1.41 degrees.
        figures.widthSdDeg = std::sqrt(variance / static_cast<double>(widths.size() - 1));
    } else if (widths.size() == 1) {
        figures.widthMinDeg = figures.widthMaxDeg = widths.front();
    }
    return figures;
}
