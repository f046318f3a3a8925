#include "IntegralDirectivity.h"

#include "Directivity.h"

PatternFigure CutsDirectivity(const float (&e)[AngleCount], const float (&h)[AngleCount], int msp) {
    const double d = Directivity(e, h, msp);
    if (HasFloorLevel(e) || HasFloorLevel(h))
        return PatternFigure::AtLeast(d);
    return PatternFigure::Exact(d);
}

PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h) {
    if (e.Empty || h.Empty || !HasMainLobe(e.Data) || !HasMainLobe(h.Data))
        return {};
    return CutsDirectivity(e.Data, h.Data, e.MSP);
}
