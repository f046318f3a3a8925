#include "ScreenDepth.h"
#include "Scrprobe.h"

#include <X11/Xlib.h>

namespace {

// The bits a pixel of this depth takes in the server's images: its pixmap
// format for the depth. The depth itself when the server lists none.
int bitsPerPixelAt(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) {
            bits = formats[i].bits_per_pixel;
        }
    }
    if (formats != nullptr) {
        XFree(formats);
    }
    return bits;
}

} // namespace

extern "C" int32_t Find_Res(void) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    const int screen = DefaultScreen(display);
    const int visualClass = DefaultVisual(display, screen)->c_class;
    const int depth = DefaultDepth(display, screen);
    const int bitsPerPixel = bitsPerPixelAt(display, depth);
    XCloseDisplay(display);
    return scrprobe::reportedBitsPerPixel(visualClass, depth, bitsPerPixel);
}
