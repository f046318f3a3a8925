#include "main/Main.h"
#include "platform/ProgramFonts.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The menu bar stays in the window on every desktop, where the layout
    // places it. Offering it to a desktop's global menu would also wait at
    // start for an answer from the session bus, or for a failed attempt to
    // start one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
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
