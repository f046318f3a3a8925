/*
 * Waits on an X server connection until a top-level window is mapped whose WM name equals a given
 * title and which names no transient-for owner. The constructor asks the root window for
 * substructure events, so maps made after construction reach the queue. WaitForMainWindow first
 * drains the queued events, then sleeps in poll on the connection's socket until data arrives or
 * the deadline passes.
 */
#include "WindowMapWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

namespace {

std::string WindowTitle(Display* display, Window window) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) == 0 || name.value == nullptr)
        return std::string();
    std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return title;
}

bool IsTransient(Display* display, Window window) {
    Window owner = 0;
    return XGetTransientForHint(display, window, &owner) != 0 && owner != 0;
}

} // namespace

WindowMapWatch::WindowMapWatch() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr)
        return;
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // XSync makes the server apply the selection before the constructor returns, so no window
    // mapped afterwards goes unseen.
    XSync(display_, False);
}

WindowMapWatch::~WindowMapWatch() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

bool WindowMapWatch::WaitForMainWindow(const std::string& title,
                                       std::chrono::steady_clock::time_point deadline) {
    while (true) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify)
                continue;
            const Window window = event.xmap.window;
            if (WindowTitle(display_, window) == title && !IsTransient(display_, window))
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // Whatever poll returns, the loop drains the queue again and measures the time left
        // afresh.
        poll(&connection, 1, int(left.count()));
    }
}
