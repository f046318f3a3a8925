#pragma once

#include <QWidget>

// Minimises a shown window and brings it back, as the user does from the task
// bar: the window then gets the window system's own (spontaneous) show event.
inline void MinimiseAndRestore(QWidget& window) {
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
}
