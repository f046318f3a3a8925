#include "ScreenDepth.h"

#include <X11/X.h>

namespace scrprobe {

namespace {

// A visual whose colour map programs may change is a palette display, as long
// as it shows more than sixteen colours: the 16-colour displays report 4.
bool isPaletteVisual(int visualClass, int depth) {
    return (visualClass == PseudoColor || visualClass == GrayScale) && depth > 4;
}

} // namespace

int32_t reportedBitsPerPixel(int visualClass, int depth, int bitsPerPixel) {
    if (isPaletteVisual(visualClass, depth)) {
        return 8;
    }
    // Sixteen colours or fewer, whatever the pixel size the server packs them
    // in (X keeps a 4-bit screen in bytes), report as a 16-colour display.
    if (depth <= 4) {
        return 4;
    }
    return bitsPerPixel;
}

} // namespace scrprobe
