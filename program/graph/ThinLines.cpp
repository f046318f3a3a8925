#include "ThinLines.h"

#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool IsFinite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Whether the point lies in the box, edges included; never for a NaN.
bool Holds(const QRectF& box, const QPointF& p) {
    return p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() &&
           p.y() <= box.bottom();
}

// How far a point lies from the middle of a box, in its larger coordinate.
double Reach(const QPointF& p, const QRectF& box) {
    const QPointF middle = box.center();
    return std::max(std::fabs(p.x() - middle.x()), std::fabs(p.y() - middle.y()));
}

// A cut end held inside the box against the last bit of rounding.
QPointF Inside(const QPointF& p, const QRectF& box) {
    return QPointF(std::clamp(p.x(), box.left(), box.right()),
                   std::clamp(p.y(), box.top(), box.bottom()));
}

// Exact equality: a corner that clipping moved by the least amount is cut.
bool Same(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

// A point of the picture in whole pixels, each coordinate rounded half to
// even: adding and taking away 1.5 * 2^52 leaves a double no fraction, in
// the default rounding to nearest, for any size a picture or page has. Only
// points inside a clipping box come here.
int Nearest(double v) {
    constexpr double shift = 6755399441055744.0;
    return static_cast<int>((v + shift) - shift);
}

QPoint Pixel(const QPointF& p) {
    return QPoint(Nearest(p.x()), Nearest(p.y()));
}

// Bresenham's walk between two pixels, both included: plot is called with
// each pixel on the way. Every step moves along the longer axis, and along
// the other one when the error says so; one loop per longer axis, so that a
// step tests one condition instead of two.
template <typename Plot> void Walk(QPoint from, QPoint to, Plot plot) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx - dy;
    int x = from.x();
    int y = from.y();
    plot(x, y);
    if (dx >= dy) {
        for (int step = 0; step < dx; ++step) {
            const bool across = 2 * err <= dx;
            err -= dy;
            x += sx;
            if (across) {
                err += dx;
                y += sy;
            }
            plot(x, y);
        }
        return;
    }
    for (int step = 0; step < dy; ++step) {
        if (2 * err >= -dy) {
            err -= dy;
            x += sx;
        }
        err += dx;
        y += sy;
        plot(x, y);
    }
}

// A line between two pixels of the image. A line of thickness k puts a k by
// k square of pixels on each step, where a painter centres a k pixel pen on
// the walked pixel's corner. The pixels off the image are left out; a
// one-pixel line between two pixels of the image, the most of every trace,
// is walked without asking.
void WalkLine(uchar* bits, qsizetype stride, QPoint from, QPoint to, unsigned width,
              unsigned height, int thickness, QRgb pixel) {
    const auto on = [&](int x, int y) {
        return static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height;
    };
    if (thickness == 1 && on(from.x(), from.y()) && on(to.x(), to.y())) {
        Walk(from, to,
             [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel; });
        return;
    }
    const int back = thickness / 2;
    Walk(from, to, [&](int x, int y) {
        for (int py = y - back; py < y - back + thickness; ++py)
            for (int px = x - back; px < x - back + thickness; ++px)
                if (on(px, py))
                    reinterpret_cast<QRgb*>(bits + py * stride)[px] = pixel;
    });
}

} // namespace

bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box) {
    // Nearly every segment of a trace lies on the picture whole.
    if (Holds(box, a) && Holds(box, b))
        return true;
    if (!IsFinite(a) || !IsFinite(b) || box.left() > box.right() || box.top() > box.bottom())
        return false;
    // Liang-Barsky: the part of origin + t (end - origin), 0 <= t <= 1, inside
    // every edge. The origin is the end nearer the box: a far corner lies
    // beyond a double's resolution of the picture, so a point measured from it
    // would lose its place on the picture.
    const bool fromB = Reach(b, box) < Reach(a, box);
    QPointF& origin = fromB ? b : a;
    QPointF& end = fromB ? a : b;
    const double dx = end.x() - origin.x();
    const double dy = end.y() - origin.y();
    const double towards[4] = {-dx, dx, -dy, dy};
    const double room[4] = {origin.x() - box.left(), box.right() - origin.x(),
                            origin.y() - box.top(), box.bottom() - origin.y()};
    double enter = 0.0;
    double leave = 1.0;
    int enterEdge = -1;
    int leaveEdge = -1;
    for (int edge = 0; edge < 4; ++edge) {
        if (towards[edge] == 0.0) {
            if (room[edge] < 0.0)
                return false;
            continue;
        }
        const double t = room[edge] / towards[edge];
        if (towards[edge] < 0.0 && t > enter) {
            enter = t;
            enterEdge = edge;
        } else if (towards[edge] > 0.0 && t < leave) {
            leave = t;
            leaveEdge = edge;
        }
    }
    if (enter > leave)
        return false;
    // A cut end lies exactly on its edge; only its other coordinate comes
    // from the walk along the segment.
    const double edges[4] = {box.left(), box.right(), box.top(), box.bottom()};
    const QPointF start = origin;
    const auto cut = [&](double t, int edge) {
        QPointF p(start.x() + t * dx, start.y() + t * dy);
        if (edge < 2)
            p.setX(edges[edge]);
        else
            p.setY(edges[edge]);
        return Inside(p, box);
    };
    if (enterEdge >= 0)
        origin = cut(enter, enterEdge);
    if (leaveEdge >= 0)
        end = cut(leave, leaveEdge);
    return true;
}

ClippedPolyline ClipPolyline(const QPolygonF& points, bool closed, const QRectF& box) {
    ClippedPolyline visible;
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return visible;
    const int segments = closed ? n : n - 1;
    bool cut = false;
    bool firstPieceAtStart = false; // the first piece begins at corner 0
    QPolygon piece;
    const auto endPiece = [&] {
        if (piece.size() > 1)
            visible.pieces << piece;
        piece.clear();
    };
    for (int k = 0; k < segments; ++k) {
        const QPointF& corner = points[k];
        const QPointF& next = points[(k + 1) % n];
        QPointF from = corner;
        QPointF to = next;
        const bool shown = ClipSegment(from, to, box);
        if (!shown || !Same(from, corner)) {
            cut = true;
            endPiece();
        }
        if (!shown)
            continue;
        if (piece.isEmpty()) {
            firstPieceAtStart = firstPieceAtStart || (k == 0 && Same(from, corner));
            piece << Pixel(from);
        }
        piece << Pixel(to);
        if (!Same(to, next)) {
            cut = true;
            endPiece();
        }
    }
    if (closed && !cut && piece.size() > 1) {
        piece.removeLast(); // the first corner again
        visible.closedWhole = true;
        visible.pieces << piece;
    } else if (closed && firstPieceAtStart && piece.size() > 1 && !visible.pieces.isEmpty()) {
        // The piece running into corner 0 goes on with the one leaving it.
        visible.pieces.first() = piece + visible.pieces.first().mid(1);
    } else {
        endPiece();
    }
    return visible;
}

void DrawThinPolyline(QImage& image, const QPolygonF& logical, bool closed, QRgb colour) {
    const int n = static_cast<int>(logical.size());
    if (n < 2 || image.isNull())
        return;
    // The corners come in the image's own coordinates; its pixels may be the
    // finer ones of a scaled screen, where the line keeps its width.
    const double ratio = image.devicePixelRatio();
    const QPolygonF points =
        ratio == 1.0 ? logical : QTransform::fromScale(ratio, ratio).map(logical);
    const int thickness = std::max(1, static_cast<int>(ratio));
    const unsigned width = static_cast<unsigned>(image.width());
    const unsigned height = static_cast<unsigned>(image.height());
    const QRectF box(0.0, 0.0, image.width() - 1.0, image.height() - 1.0);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb pixel = 0xFF000000u | colour;
    // Corners on the picture are rounded once for the two segments they end.
    QVarLengthArray<bool, 360> onPicture(n);
    QVarLengthArray<QPoint, 360> corners(n);
    for (int k = 0; k < n; ++k) {
        onPicture[k] = Holds(box, points[k]);
        if (onPicture[k])
            corners[k] = Pixel(points[k]);
    }
    const int segments = closed ? n : n - 1;
    for (int k = 0; k < segments; ++k) {
        const int next = (k + 1) % n;
        if (onPicture[k] && onPicture[next]) {
            WalkLine(bits, stride, corners[k], corners[next], width, height, thickness, pixel);
            continue;
        }
        QPointF from = points[k];
        QPointF to = points[next];
        if (ClipSegment(from, to, box))
            WalkLine(bits, stride, Pixel(from), Pixel(to), width, height, thickness, pixel);
    }
}
