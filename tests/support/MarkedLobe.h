#pragma once

#include "antenna/Antenna.h"

#include <cstdlib>

// A shown plane whose figures are known by hand: peak 0 dB at centre falling
// 2 dB a degree to -18 dB at +-9, nulls of -24 dB at +-10 and of -26 dB at
// +-90, a side lobe of -12 dB at +60 (one degree wide), -20 dB elsewhere. So
// -3 dB lies at +-1.5, -10 dB at +-5, and the lobe between the -26 dB nulls
// holds the back.
inline TPlan MarkedLobe(int centre) {
    TPlan p;
    ClearPlan(p);
    const auto at = [&](int d) -> float& { return p.Data[((centre + d) % 360 + 360) % 360]; };
    for (int d = 0; d < 360; ++d)
        at(d) = -20.0f;
    for (int d = -9; d <= 9; ++d)
        at(d) = -2.0f * std::abs(d);
    at(10) = at(-10) = -24.0f;
    at(90) = at(-90) = -26.0f;
    at(60) = -12.0f;
    p.Empty = false;
    p.Visible = true;
    return p;
}
