#pragma once

#include "antenna/Antenna.h"
#include "antenna/PatternMetrics.h"

// The directivity the 3D view writes for a folder's E and H planes, as a
// pattern figure: None when either plane is empty or has no main lobe; AtLeast
// when a level of either plane is at the floor, since a lower true level there
// only shrinks the integral and raises the directivity.
PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h);
