#include "ScreenDepth.h"
#include "Scrprobe.h"

#include <X11/Xlib.h>

extern "C" int32_t Find_Res(void) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    const int screen = DefaultScreen(display);
    const int visualClass = DefaultVisual(display, screen)->c_class;
    const int depth = DefaultDepth(display, screen);
    XCloseDisplay(display);
    return scrprobe::reportedBitsPerPixel(visualClass, depth);
}
