/*
 * Maps points of the graph control onto the polar view drawn last: the pattern angle under a
 * point, the shown trace passing nearest to it, and the whole-degree turn of a dragged plane.
 * NearestTrace takes the angle from AngleUnderPoint, then compares the point's distance from the
 * centre with each trace's radius at that angle.
 */
#include "GraphPick.h"

#include "graph/Angles.h"
#include "graph/Tkwgant.h"
#include "platform/Rounding.h"

#include <cmath>
#include <cstdlib>

TPolarGeometry PolarGeometry(const TGraphAnt& graph) {
    return {graph.CentreX, graph.CentreY, graph.Radius, graph.RotSign, graph.ZeroAngle};
}

int AngleUnderPoint(const TPolarGeometry& g, int x, int y) {
    const float screenAngle = VectorAngle(x - g.CentreX, y - g.CentreY);
    return ModRound(360, 720 - g.RotSign * g.ZeroAngle + g.RotSign * screenAngle);
}

int NearestTrace(const TPolarGeometry& g, const OneBasedArray<TAntenna*, SlotCount>& antennas,
                 int x, int y) {
    const int theta = AngleUnderPoint(g, x, y);
    const double d = std::hypot(x - g.CentreX, y - g.CentreY);
    double best = 6.0;
    int result = -1;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& plan = antennas[slot]->Plans[plane];
            if (!plan.Visible || plan.Empty)
                continue;
            // Radius of the trace at theta: -30 dB at the centre, 0 dB at Radius.
            const double r = (plan.Data[theta] / 30.0 + 1) * g.Radius;
            // With Radius 200, a -15 dB sample lies at (-0.5 + 1) * 200 = 100 pixels; a non-finite
            // distance becomes 7, beyond the 6-pixel limit, so that plane is never picked.
            double distance = std::fabs(d - r);
            if (!std::isfinite(distance))
                distance = 7.0;
            if (distance < best) {
                best = distance;
                result = slot * 100 + plane;
            }
        }
    }
    return result;
}

int DragRotation(float lastAngle, float angle) {
    // From 10.2 to 12.9 degrees the difference 2.7 rounds to a turn of 3.
    const int n = Round(angle - lastAngle);
    return std::abs(n) >= 1 ? n : 0;
}
