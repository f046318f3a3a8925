/*
 * Unpacks colour values with red in the low byte into Qt colours, and swaps three trace colours
 * for neighbours.
 */
#include "GraphColors.h"

QColor ToQColor(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColor TrueColourTrace(TColor colour) {
    switch (colour) {
    case 0x808000:
        return 0xA0A020;
    case 0x7F80FF:
        return 0x40A0BF;
    case 0x807F00:
        return 0xBF4040;
    default:
        return colour;
    }
}
