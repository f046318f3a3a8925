#include "SpreadBand.h"

#include "RevolutionAverage.h"
#include "antenna/Measurements.h"
#include "antenna/PlaneSpread.h"

#include <algorithm>
#include <cmath>

namespace {

// The level of the mean power plus side (+1 or -1) times its deviation, sd
// the deviation relative to the mean in dB; the floor where the deviation
// takes the power below nothing. No number for an sd that is no number.
float DeviationEdge(float level, float sd, int side) {
    const double ratio = 1.0 + side * (sd / DbPerRelativePower);
    if (ratio <= 0.0)
        return static_cast<float>(PatternFloorDb);
    return static_cast<float>(level + 10.0 * std::log10(ratio));
}

float Edge(float value, float level) {
    const float edge = std::isfinite(value) ? value : level;
    return std::isfinite(edge) ? std::max(edge, static_cast<float>(PatternFloorDb))
                               : static_cast<float>(PatternFloorDb);
}

} // namespace

std::optional<TSpreadBandEdges> SpreadBandEdges(const TPlan& plane, TSpreadBand band) {
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plane);
    if (!spread)
        return std::nullopt;
    TSpreadBandEdges edges;
    for (std::size_t k = 0; k < AngleCount; ++k) {
        const float level = plane.Data[k];
        const bool minMax = band == TSpreadBand::MinMax;
        const float lower = minMax ? spread->Min[k] : DeviationEdge(level, spread->Sd[k], -1);
        const float upper = minMax ? spread->Max[k] : DeviationEdge(level, spread->Sd[k], 1);
        edges.Lower[k] = Edge(lower, level);
        edges.Upper[k] = std::max(Edge(upper, level), edges.Lower[k]);
    }
    return edges;
}
