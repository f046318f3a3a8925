#pragma once

#include "PlaneColors.h"

// Contrast that text needs on its background to read well.
constexpr double ReadableContrast = 4.5;

// Contrast ratio (1 to 21) of two colours, from their relative luminance in
// linear light: (lighter + 0.05) / (darker + 0.05).
double ContrastRatio(TColor a, TColor b);

// The colour for text in a plane's colour on a background: the colour itself
// where it reads at ReadableContrast, else the same hue moved towards black
// (on a light background) or white (on a dark one) just far enough.
TColor ReadableTextColor(TColor colour, TColor background);
