// A private Xvfb server with one screen of a chosen depth and visual class,
// named by DISPLAY for as long as the object lives.
#pragma once

#include "ScopedDisplay.h"

#include <optional>
#include <sys/types.h>

class XvfbScreen {
public:
    // visualClass is an X visual class (TrueColor, PseudoColor ...), or
    // std::nullopt for the server's default class at that depth.
    XvfbScreen(int depth, std::optional<int> visualClass);
    ~XvfbScreen();

    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;

private:
    pid_t pid = -1;
    std::optional<ScopedDisplay> display;
};
