#include "AxisLabels3D.h"

#include "GraphText.h"
#include "Tkwgant.h"
#include "ViewGeometry.h"
#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The 3D view's scroll bars cover 16 pixels of the graph's right and bottom.
constexpr int ScrollBarRoom = 18;

} // namespace

void DrawAxisLabels3D(const TGraphAnt& graph, QPainter& canvas, double length) {
    const auto d = static_cast<float>(length);
    const Point3 ends[6] = {{d, 0, 0}, {0, 0, d}, {-d, 0, 0}, {0, 0, -d}, {0, d, 0}, {0, -d, 0}};
    const QString names[6] = {
        QStringLiteral("x 0°"), QStringLiteral("z 90°"), QStringLiteral("180°"),
        QStringLiteral("270°"), QStringLiteral("y"),     QString(),
    };
    Point2 projected[6];
    graph.ProjectPoints(ends, projected, 5);

    const double t = graph.PrintMode ? graph.PageWidth * (1.0 / 4800) * 6.5 : 1.0;
    canvas.save();
    // Plain black letters: the view's axes are drawn in black alone.
    canvas.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    const QFontMetrics metrics = canvas.fontMetrics();
    for (int k = 0; k < 6; ++k) {
        // An axis that points at the viewer has no length to name.
        const double shown = std::hypot(projected[k].x, projected[k].y);
        if (names[k].isEmpty() || shown < 0.25 * length)
            continue;
        // Just beyond the axis end, centred on the axis line's direction.
        const double x = graph.CentreX + projected[k].x * 1.06;
        const double y = graph.CentreY + projected[k].y * 1.06;
        const int w = metrics.horizontalAdvance(names[k]);
        int left = Round(x - w / 2.0);
        int top = Round(y - metrics.height() / 2.0 - 2 * t);
        // On screen an axis may reach the graph's edge: its name stays inside,
        // clear of the scroll bars along the right and bottom edges.
        if (!graph.PrintMode) {
            left = std::clamp(left, 2, std::max(2, graph.width() - w - ScrollBarRoom));
            top =
                std::clamp(top, 2, std::max(2, graph.height() - metrics.height() - ScrollBarRoom));
        }
        DrawTextAt(canvas, left, top, names[k]);
    }
    canvas.restore();
}
