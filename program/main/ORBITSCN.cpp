#include "main/Main.h"
#include "platform/ProgramFonts.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ORBITSCAN"));
    app.setApplicationDisplayName(QStringLiteral("ORBITSCAN"));
    // The installed desktop entry's name, so the window system matches the
    // window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.korwave.orbitscan"));
    UseProgramFonts();

    // A copy already running is brought to the front and this one ends unseen.
    SingleInstance instance(QString::fromLatin1(MainWindowClass));
    if (instance.NotifyRunningCopy())
        return 0;

    TFrm_Main mainWindow;
    instance.Listen([&mainWindow] { mainWindow.BringToFront(); });
    return app.exec();
}
