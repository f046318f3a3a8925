#pragma once

#include <QColor>
#include <QImage>

// How many pixels of the picture have exactly the colour.
inline int CountColour(const QImage& picture, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}
