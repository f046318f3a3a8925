// How the probe reports a screen's colour depth from its X visual.
#pragma once

#include <cstdint>

namespace scrprobe {

// Bits per pixel for a screen of this default visual class and depth: 8 for a
// palette display, 4 for a display of sixteen colours or fewer, otherwise the
// depth itself.
int32_t reportedBitsPerPixel(int visualClass, int depth);

} // namespace scrprobe
