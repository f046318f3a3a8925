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

int32_t reportedBitsPerPixel(int visualClass, int depth) {
    if (isPaletteVisual(visualClass, depth)) {
        return 8;
    }
    // A monochrome screen reports as a 16-colour display.
    if (depth == 1) {
        return 4;
    }
    return depth;
}

} // namespace scrprobe
