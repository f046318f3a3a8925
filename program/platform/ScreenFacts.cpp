/*
 * Answers questions about the primary screen unless a test has set an override. Each override is
 * kept in a function-local static and is checked before the screen is asked.
 */
#include "ScreenFacts.h"

#include "platform/Rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

int& DpiOverride() {
    static int dpi = 0;
    return dpi;
}

std::optional<bool>& PaletteOverride() {
    static std::optional<bool> palette;
    return palette;
}

} // namespace

int ScreenPixelsPerInch() {
    // Any positive override wins; 0 or a negative value falls through to the screen.
    if (DpiOverride() > 0)
        return DpiOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return Round(screen->logicalDotsPerInchX());
}

void SetScreenPixelsPerInch(int dpi) {
    DpiOverride() = dpi;
}

bool PaletteDisplay() {
    if (PaletteOverride())
        return *PaletteOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the answer is false.
    return screen && screen->depth() <= 8;
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
}

void SetPaletteDisplay(std::optional<bool> palette) {
    PaletteOverride() = palette;
}
