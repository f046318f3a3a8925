#pragma once

#include <QString>

// The windows were laid out for the narrow Windows fonts they name: "MS Sans
// Serif" for forms and dialogs, "Arial" and "Small Font" for the graph's text.
// Each of these names is mapped to Liberation Sans, which has Arial's widths,
// or to DejaVu Sans where Liberation is not installed; forms and dialogs get
// "MS Sans Serif" at 8 points. Call once, before the first window is made.
void UseProgramFonts();

// The installed family the program's font names stand for: Liberation Sans,
// else DejaVu Sans; empty when neither is installed (text would then be drawn
// as empty boxes).
QString ProgramFontFamily();
