#pragma once

#include <chrono>
#include <string>

// Watches an X server for the mapping of top-level windows: opened before a
// program starts, it sees every window that program maps afterwards.
class WindowMapWatch {
public:
    // Connects to the display named by DISPLAY; Connected() says whether it
    // could.
    WindowMapWatch();
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch&) = delete;
    WindowMapWatch& operator=(const WindowMapWatch&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // Waits until a top-level window titled title, and not transient for
    // another (a dialog), is mapped; false when none is by the deadline.
    bool WaitForMainWindow(const std::string& title,
                           std::chrono::steady_clock::time_point deadline);

private:
    struct _XDisplay* display_ = nullptr;
};
