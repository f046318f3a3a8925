#pragma once

#include <optional>

// Horizontal logical pixels per inch of the primary screen (96 when there is
// no screen). Tests set another value to see the large-fonts layout.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int dpi);

class QWidget;

// Moves a window so that it stands in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

// A screen of 8 bits per pixel or less works with a colour palette. Tests
// may fix the answer; std::nullopt asks the screen again.
bool PaletteDisplay();
void SetPaletteDisplay(std::optional<bool> palette);
