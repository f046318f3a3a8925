#pragma once

// What the programs that draw the README's pictures share.
#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdio>

// The offscreen platform, and the profile, configuration and runtime folders
// in home, so that a picture program reads and leaves no settings. Before the
// application is made.
inline void UsePrivateOffscreenSession(const QString& home) {
    const QByteArray folder = home.toLocal8Bit();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORBITSCAN_INI_DIR", folder);
    qputenv("XDG_CONFIG_HOME", folder);
    qputenv("XDG_RUNTIME_DIR", folder);
}

// Writes the window's picture to the file and its name on standard output;
// false, after saying so on standard error, when it cannot.
inline bool SaveWindowPicture(QWidget& window, const char* file) {
    if (!window.grab().save(QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return false;
    }
    std::printf("%s\n", file);
    return true;
}
