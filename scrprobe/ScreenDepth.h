// How the probe reports a screen's colour depth from its X visual.
#pragma once

#include <cstdint>

namespace scrprobe {

// Bits per pixel for a screen of this default visual class and depth, whose
// pixels the server keeps in bitsPerPixel bits: 8 for a palette display, 4 for
// a display of sixteen colours or fewer, otherwise bitsPerPixel (a 15-bit
// screen takes 16 bits a pixel, a 24-bit one 24 or 32).
int32_t reportedBitsPerPixel(int visualClass, int depth, int bitsPerPixel);

} // namespace scrprobe
