#include "SpreadBand.h"

#include "antenna/Measurements.h"
#include "antenna/PlaneSpread.h"

#include <algorithm>
#include <cmath>

namespace {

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
        const float lower = minMax ? spread->Min[k] : level - spread->Sd[k];
        const float upper = minMax ? spread->Max[k] : level + spread->Sd[k];
        edges.Lower[k] = Edge(lower, level);
        edges.Upper[k] = std::max(Edge(upper, level), edges.Lower[k]);
    }
    return edges;
}
