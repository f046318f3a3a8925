/*
 * Maps the old Windows font names to free families with similar widths and sets the application
 * font; ProgramFontFamily reports which free family is installed.
 */
#include "ProgramFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The order is preference: Liberation first, DejaVu as fallback.
const QStringList FreeFonts = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

} // namespace

void UseProgramFonts() {
    for (const char* windowsName : {"MS Sans Serif", "Arial", "Small Font"})
        QFont::insertSubstitutions(QString::fromLatin1(windowsName), FreeFonts);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

QString ProgramFontFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : FreeFonts) {
        if (installed.contains(family))
            return family;
    }
    return QString();
}
