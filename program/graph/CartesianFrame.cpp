/*
 * Lays out the Cartesian chart as a square around the drawing's centre and maps a sample index to
 * its point on it.
 */
#include "CartesianFrame.h"

CartesianFrame CartesianFrameOf(int centreX, int centreY, int chartWidth, int margin) {
    const int half = chartWidth / 2;
    CartesianFrame f;
    f.left = centreX - half + margin;
    f.right = centreX + half - margin;
    f.top = centreY - half + 80;
    f.bottom = centreY + half - 80 - 5;
    f.middle = f.left + (f.right - f.left) / 2;
    return f;
}

Point2 CartesianPoint(const CartesianFrame& frame, const float* samples, int k) {
    const float level = BoundedLevel(samples[(k + 180) % 360]);
    // x runs from left at k = 0 to right at k = 360; y is top at 0 dB and bottom at -30 dB, so -15
    // dB lands halfway.
    return {static_cast<float>(k * (frame.right - frame.left) * (1.0 / 360) + frame.left),
            static_cast<float>(-level * (frame.bottom - frame.top) * (1.0 / 30) + frame.top)};
}
