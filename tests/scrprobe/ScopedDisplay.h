// Sets or clears DISPLAY and puts the previous value back on destruction.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedDisplay {
public:
    // Saves DISPLAY's current value, or nothing when it is unset, so the destructor can unset it
    // again.
    explicit ScopedDisplay(const std::optional<std::string>& display) {
        if (const char* current = std::getenv("DISPLAY")) {
            previous = current;
        }
        set(display);
    }
    ~ScopedDisplay() { set(previous); }

    // Copies are deleted because each copy would restore DISPLAY on its own.
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

private:
    static void set(const std::optional<std::string>& display) {
        if (display) {
            setenv("DISPLAY", display->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }

    std::optional<std::string> previous;
};
