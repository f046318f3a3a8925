#pragma once

#include <string>

namespace daq {

// The library's message box with an OK button. The library has no window
// system, so the message goes to standard error.
void showMessageBox(const char* text, const char* caption);

// Says on standard error which device could not be opened and why, when the
// reason is that the user may not open it (error is the errno of the open).
// That is the one refusal the user can mend, by joining the device's group,
// and without a word it looks like a module that does not answer.
void reportRefusedDevice(const std::string& path, int error);

} // namespace daq
