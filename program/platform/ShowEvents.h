#pragma once

#include <QShowEvent>

// True for a show the program asked for (show(), open(), exec()). The window
// system sends its own, spontaneous show events when a minimised window comes
// back; those must leave a dialog's fields as the user left them.
inline bool IsRealShow(const QShowEvent* event) {
    return !event->spontaneous();
}
