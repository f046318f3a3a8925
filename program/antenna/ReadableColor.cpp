#include "ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(TColor colour, int shift) {
    const double c = static_cast<double>((colour >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor colour) {
    // Red in the low byte, then green, then blue.
    return 0.2126 * LinearChannel(colour, 0) + 0.7152 * LinearChannel(colour, 8) +
           0.0722 * LinearChannel(colour, 16);
}

// Each channel moved the fraction t of the way to the target channel value.
TColor Blend(TColor colour, TColor target, double t) {
    TColor blended = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = static_cast<double>((colour >> shift) & 0xFF);
        const double to = static_cast<double>((target >> shift) & 0xFF);
        blended |= static_cast<TColor>(std::lround(from + (to - from) * t)) << shift;
    }
    return blended;
}

} // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor colour, TColor background) {
    if (ContrastRatio(colour, background) >= ReadableContrast)
        return colour;
    const TColor target = ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background)
                              ? clBlack
                              : clWhite;
    // The smallest step of 1/64 of the way that reads; the target always does
    // at least as well as any blend.
    for (int step = 1; step < 64; ++step) {
        const TColor blended = Blend(colour, target, step / 64.0);
        if (ContrastRatio(blended, background) >= ReadableContrast)
            return blended;
    }
    return target;
}
