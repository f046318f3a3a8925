#pragma once

#include "antenna/Antenna.h"

#include <vector>

// The main lobe as a set of whole degrees: the peak and every degree on each
// side of it whose level lies above MainLobeDropDb under the peak, up to the
// crossing. A lobe that never falls so far holds the whole circle; a plane
// with no main lobe (its peak at the floor) holds none. The figures that
// compare levels over the main lobe (against a reference, between
// revolutions) take their degrees from here.
inline constexpr double MainLobeDropDb = 10.0;

std::vector<int> MainLobeDegrees(const float (&levels)[AngleCount]);
