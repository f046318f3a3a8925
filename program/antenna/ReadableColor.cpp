#include "ReadableColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The linear light of each of the 256 sRGB channel values, computed once:
// the data table asks for the contrast of every plane colour on every redraw.
double LinearChannel(TColor colour, int shift) {
    static const auto table = [] {
        std::array<double, 256> linear{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            linear[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[(colour >> shift) & 0xFF];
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
