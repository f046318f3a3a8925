#include "IntegralDirectivity.h"

#include "Directivity.h"

PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h) {
    if (e.Empty || h.Empty || !HasMainLobe(e.Data) || !HasMainLobe(h.Data))
        return {};
    const double d = Directivity(e.Data, h.Data, e.MSP);
    if (HasFloorLevel(e.Data) || HasFloorLevel(h.Data))
        return PatternFigure::AtLeast(d);
    return PatternFigure::Exact(d);
}
