#pragma once

namespace daq {

// The library's message box with an OK button. The library has no window
// system, so the message goes to standard error.
void showMessageBox(const char* text, const char* caption);

} // namespace daq
