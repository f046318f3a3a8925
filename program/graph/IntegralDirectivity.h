#pragma once

#include "antenna/Antenna.h"
#include "antenna/PatternMetrics.h"

// The directivity of two cuts (360 levels in dB each, msp the E cut's
// maximum) as a pattern figure: AtLeast when a level of either cut is at the
// floor, since a lower true level there only shrinks the integral and raises
// the directivity; Exact otherwise. The 3D view writes it.
PatternFigure CutsDirectivity(const float (&e)[AngleCount], const float (&h)[AngleCount], int msp);

// The directivity the 3D view writes for a folder's E and H planes, as a
// pattern figure: None when either plane is empty or has no main lobe, else
// CutsDirectivity.
PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h);
