#include "IntegralDirectivity.h"

#include "Directivity.h"
#include "analysis/PatternMetrics.h"

PatternFigure CutsDirectivity(const float (&e)[AngleCount], const float (&h)[AngleCount], int msp) {
    const double d = Directivity(e, h, msp);
    if (HasFloorLevel(e) || HasFloorLevel(h))
        return PatternFigure::AtLeast(d);
    return PatternFigure::Exact(d);
}

PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h) {
    return IntegralFigure(e, h, Directivity(e.Data, h.Data, e.MSP));
}

FolderDirectivity DirectivityEstimates(const TPlan& e, const TPlan& h) {
    return EstimateDirectivity(e, h, IntegralDirectivity(e, h));
}
