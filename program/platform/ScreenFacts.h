#pragma once

// Horizontal logical pixels per inch of the primary screen (96 when there is
// no screen). Tests set another value to see the large-fonts layout.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int dpi);

// A screen of 8 bits per pixel or less works with a colour palette.
bool PaletteDisplay();
