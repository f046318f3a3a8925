#pragma once

#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <cmath>
#include <numbers>

// A graph control of the main window's size with its view initialised, and
// small readers of the picture it draws.
struct GraphPicture {
    explicit GraphPicture(int size = 380) {
        graph.resize(size, size);
        graph.InitView();
    }

    QColor Pixel(int x, int y) const { return graph.Bitmap.pixelColor(x, y); }
    QColor Pixel(QPoint p) const { return Pixel(p.x(), p.y()); }

    TGraphAnt graph;
};

// Whether a pixel of the colour lies within one pixel of p: aliased lines
// land up to a pixel off the exact geometry and stop a pixel short of their ends.
inline bool ColourNear(const QImage& picture, QPoint p, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (picture.pixelColor(p.x() + dx, p.y() + dy) == colour)
                return true;
    return false;
}

// The pixel at a screen angle (degrees, clockwise from the right) and a
// distance from a centre.
inline QPoint PolarPixel(QPoint centre, double screenAngle, double distance) {
    const double a = screenAngle * std::numbers::pi / 180.0;
    return QPoint(static_cast<int>(std::lround(centre.x() + distance * std::cos(a))),
                  static_cast<int>(std::lround(centre.y() + distance * std::sin(a))));
}
