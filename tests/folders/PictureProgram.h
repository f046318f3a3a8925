#pragma once

// What the programs that draw the README's pictures share.
#include "platform/ProgramFolder.h"
#include "platform/ProgramFonts.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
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

// The application of a picture program: offscreen, with its program, profile
// and user folders in a temporary home, and the program's fonts. The window
// opens a file named as the application's first argument, so the application
// is given the program's name alone.
class PictureSession {
public:
    explicit PictureSession(char** argv) : app_(programOnly_, argv) {
        UseProgramFonts();
        SetProgramFolder(Home());
    }
    QString Home() const { return folders_.home.path(); }
    QString File(const QString& name) const { return folders_.home.filePath(name); }

private:
    // Made, and named to the platform, before the application.
    struct Folders {
        Folders() { UsePrivateOffscreenSession(home.path()); }
        QTemporaryDir home;
    };
    Folders folders_;
    int programOnly_ = 1;
    QApplication app_;
};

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
