#pragma once

#include "antenna/PlaneColors.h"

#include <QColor>

// Colours of the graph as colour values (red in the low byte).
constexpr TColor clTeal = 0x808000;
constexpr TColor clSilver = 0xC0C0C0;

// The colour value as a Qt colour.
QColor ToQColor(TColor colour);

// Trace colour on a screen without a colour palette: three colours that are
// hard to see there (teal, the graph's own background, among them) are drawn
// in a lighter or darker neighbour; every other colour stays.
TColor TrueColourTrace(TColor colour);
