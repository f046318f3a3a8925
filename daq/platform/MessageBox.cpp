/*
 * Writes messages as "caption: text" lines on standard error; reportRefusedDevice speaks only for
 * EACCES or EPERM.
 */
#include "MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace daq {

void showMessageBox(const char* text, const char* caption) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

void reportRefusedDevice(const std::string& path, int error) {
    if (error != EACCES && error != EPERM) {
        return;
    }
    const std::string text = path + ": " + std::strerror(error);
    showMessageBox(text.c_str(), "Daq");
}

} // namespace daq
