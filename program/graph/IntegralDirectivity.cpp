/*
 * Each function computes the two-cut directivity once and passes it to the figure or estimate
 * builder, which applies its own rules.
 */
#include "IntegralDirectivity.h"

#include "Directivity.h"

PatternFigure CutsDirectivity(const float (&e)[AngleCount], const float (&h)[AngleCount], int msp) {
    return CutsFigure(e, h, Directivity(e, h, msp));
}

PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h) {
    return IntegralFigure(e, h, Directivity(e.Data, h.Data, e.MSP));
}

FolderDirectivity DirectivityEstimates(const TPlan& e, const TPlan& h) {
    return EstimateDirectivity(e, h, IntegralDirectivity(e, h));
}
