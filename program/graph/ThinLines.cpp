#include "ThinLines.h"

#include <cstdlib>

void DrawThinPolyline(QImage& image, const QPolygon& points, bool closed, QRgb colour) {
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return;
    const unsigned width = static_cast<unsigned>(image.width());
    const unsigned height = static_cast<unsigned>(image.height());
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb pixel = 0xFF000000u | colour;
    const int segments = closed ? n : n - 1;
    for (int k = 0; k < segments; ++k) {
        const QPoint from = points[k];
        const QPoint to = points[(k + 1) % n];
        // Bresenham's walk from one end to the other.
        const int dx = std::abs(to.x() - from.x());
        const int dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1;
        const int sy = from.y() < to.y() ? 1 : -1;
        int err = dx + dy;
        int x = from.x();
        int y = from.y();
        for (;;) {
            if (static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height)
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel;
            if (x == to.x() && y == to.y())
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
}
