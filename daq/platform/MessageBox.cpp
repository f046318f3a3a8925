#include "MessageBox.h"

#include <cstdio>

namespace daq {

void showMessageBox(const char* text, const char* caption) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace daq
