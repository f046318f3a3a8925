#pragma once

#include "analysis/DirectivityEstimates.h"
#include "antenna/Antenna.h"

// The directivity of two cuts (360 levels in dB each, msp the E cut's
// maximum) as a pattern figure with the floor rule of CutsFigure. The 3D
// view writes it.
PatternFigure CutsDirectivity(const float (&e)[AngleCount], const float (&h)[AngleCount], int msp);

// The directivity the 3D view writes for a folder's E and H planes (the
// two-cut integral of Directivity.h), as a pattern figure with the rules of
// IntegralFigure: none for an empty plane or one without a main lobe, AtLeast
// when a level of either plane is at the floor.
PatternFigure IntegralDirectivity(const TPlan& e, const TPlan& h);

// Every directivity estimate of a folder's E and H planes, the integral among
// them, as the Pattern Metrics window, the printed table and orbitscan give
// them.
FolderDirectivity DirectivityEstimates(const TPlan& e, const TPlan& h);
