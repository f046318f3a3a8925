/*
 * Turns a drag into view angles at 180 degrees per graph size: on a 360-pixel graph a 90-pixel
 * drag turns 45 degrees, clamped to the range.
 */
#include "ViewDrag.h"

#include "platform/Rounding.h"

#include <algorithm>

TViewAngles DraggedViewAngles(const TViewAngles& start, int dx, int dy, int graphSize, int minimum,
                              int maximum) {
    // The max keeps a zero or negative size from dividing by zero.
    const double degreesPerPixel = 180.0 / std::max(1, graphSize);
    const auto turned = [&](int from, int pixels) {
        return std::clamp(from + Round(pixels * degreesPerPixel), minimum, maximum);
    };
    return {turned(start.Elevation, dy), turned(start.Azimuth, dx)};
}
