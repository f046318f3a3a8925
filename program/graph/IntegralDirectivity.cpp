#include "IntegralDirectivity.h"

#include "Directivity.h"

PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h) {
    return IntegralFigure(e, h, Directivity(e.Data, h.Data, e.MSP));
}

FolderDirectivity DirectivityEstimates(const TPlan& e, const TPlan& h) {
    return EstimateDirectivity(e, h, IntegralDirectivity(e, h));
}
