#pragma once

#include <QByteArray>
#include <QString>

// A picture tool of the documents runs on the offscreen platform with its
// profile, settings and run-time folders in home, so that it reads and
// leaves no settings. Called before the application object is made.
inline void UseOffscreenPrivateFolders(const QString& home) {
    const QByteArray path = home.toLocal8Bit();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORBITSCAN_INI_DIR", path);
    qputenv("XDG_CONFIG_HOME", path);
    qputenv("XDG_RUNTIME_DIR", path);
}
