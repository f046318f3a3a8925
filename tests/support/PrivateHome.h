#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// While the object lives, the user's home is a fresh temporary folder with a
// Documents folder and no desktop folder settings, so that where the program
// starts its file dialogs does not depend on the account running the tests.
class PrivateHome {
public:
    PrivateHome()
        : home_(qgetenv("HOME")), configHome_(qgetenv("XDG_CONFIG_HOME")),
          hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        QDir(folder_.path()).mkdir(QStringLiteral("Documents"));
        qputenv("HOME", folder_.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~PrivateHome() {
        qputenv("HOME", home_);
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", configHome_);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    QString Path() const { return folder_.path(); }
    QString Documents() const { return QDir(folder_.path()).filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir folder_;
    QByteArray home_;
    QByteArray configHome_;
    bool hadConfigHome_;
};
