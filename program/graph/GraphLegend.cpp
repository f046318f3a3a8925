#include "GraphLegend.h"

#include "Angles.h"
#include "CartesianFrame.h"
#include "GraphColors.h"
#include "Tkwgant.h"
#include "platform/Rounding.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

bool Shown(const TPlan& plan) {
    return plan.Visible && !plan.Empty;
}

QString PlaneName(const TAntenna& antenna, int plane) {
    if (antenna.EHPlanes)
        return plane == 1 ? QStringLiteral("E") : QStringLiteral("H");
    return QString::number(plane);
}

QString FolderName(const TAntenna& antenna, int slot) {
    if (slot == 1)
        return Text(156);
    return QFileInfo(QString(antenna.FileName).replace(QLatin1Char('\\'), QLatin1Char('/')))
        .fileName();
}

// Where the traces lie, to keep the legend off them.
std::vector<QPointF> TracePoints(const TGraphAnt& graph,
                                 const OneBasedArray<TAntenna*, SlotCount>& antennas,
                                 TLegendView view, const CartesianFrame& frame) {
    std::vector<QPointF> points;
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (!Shown(plan))
                continue;
            for (int i = 0; i < AngleCount; ++i) {
                if (view == TLegendView::Cartesian) {
                    const Point2 p = CartesianPoint(frame, plan.Data, i);
                    points.emplace_back(p.x, p.y);
                    continue;
                }
                const float level = BoundedLevel(
                    plan.Data[PatternAngleAtScreen(graph.RotSign, graph.ZeroAngle, i)]);
                const double rho = (level / 30.0 + 1) * graph.Radius;
                const double a = i * M_PI / 180;
                points.emplace_back(graph.CentreX + rho * std::cos(a),
                                    graph.CentreY + rho * std::sin(a));
            }
        }
    }
    return points;
}

} // namespace

std::vector<TLegendLine> LegendLines(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TLegendLine> lines;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& plan = antenna.Plans[plane];
            if (!Shown(plan))
                continue;
            QString text = FolderName(antenna, slot);
            if (slot != 1)
                text += QLatin1Char(' ') + PlaneName(antenna, plane);
            lines.push_back({plan.Color, text});
        }
    }
    return lines;
}

QRect LegendCorner(const QRect& area, const QSize& box, const std::vector<QPointF>& tracePoints) {
    const QRect corners[] = {
        QRect(area.topLeft(), box),
        QRect(QPoint(area.right() + 1 - box.width(), area.top()), box),
        QRect(QPoint(area.left(), area.bottom() + 1 - box.height()), box),
        QRect(QPoint(area.right() + 1 - box.width(), area.bottom() + 1 - box.height()), box),
    };
    QRect best = corners[0];
    long fewest = -1;
    for (const QRect& corner : corners) {
        const QRectF r(corner);
        long covered = 0;
        for (const QPointF& p : tracePoints)
            covered += r.contains(p) ? 1 : 0;
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = corner;
        }
    }
    return best;
}

void DrawSlotLegend(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas, TLegendView view) {
    if (!graph.LegendShown)
        return;
    const std::vector<TLegendLine> lines = LegendLines(antennas);
    if (lines.empty())
        return;

    const bool paper = graph.PrintMode;
    // One unit is a screen pixel, or its share of the printed page.
    const double unit = paper ? graph.PageWidth * (1.0 / 4800) * 6.5 : 1.0;
    const int chartWidth = paper ? Round(graph.PageWidth * (1.0 / 4800) * 3016) : graph.width();
    const CartesianFrame frame =
        CartesianFrameOf(graph.CentreX, graph.CentreY, chartWidth, paper ? 12 : 10);
    const int half = Round(graph.Radius + 6 * unit);
    const QRect area =
        view == TLegendView::Cartesian
            ? QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom))
                  .adjusted(Round(2 * unit), Round(2 * unit), -Round(2 * unit), -Round(2 * unit))
            : QRect(graph.CentreX - half, graph.CentreY - half, 2 * half, 2 * half)
                  .adjusted(Round(2 * unit), Round(2 * unit), -Round(2 * unit), -Round(2 * unit));

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(paper ? 8 : 7);
    canvas.save();
    canvas.setFont(font);
    const QFontMetrics metrics = canvas.fontMetrics();
    const int swatch = Round(14 * unit);
    const int pad = Round(3 * unit);
    const int lineHeight = metrics.height();
    int textWidth = 0;
    for (const TLegendLine& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line.Text));
    const QSize box(pad * 3 + swatch + textWidth,
                    pad * 2 + lineHeight * static_cast<int>(lines.size()));
    const QRect place = LegendCorner(area, box, TracePoints(graph, antennas, view, frame));

    const QColor background = paper ? QColor(Qt::white) : ToQColor(clTeal);
    const QColor ink = paper ? QColor(Qt::black) : QColor(Qt::white);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.fillRect(place, background);
    canvas.setPen(QPen(paper ? ink : ToQColor(clSilver), paper ? Round(unit) : 1));
    canvas.drawRect(place.adjusted(0, 0, -1, -1));
    int y = place.top() + pad;
    for (const TLegendLine& line : lines) {
        // On paper as the printed trace: black, or its colour with white
        // turned black.
        const TColor paperColour = line.Colour == clWhite ? clBlack : line.Colour;
        const QColor colour = !paper              ? ToQColor(line.Colour)
                              : graph.ColourPrint ? ToQColor(paperColour)
                                                  : QColor(Qt::black);
        const int middle = y + lineHeight / 2;
        canvas.setPen(QPen(colour, paper ? Round(2 * unit) : 2));
        canvas.drawLine(place.left() + pad, middle, place.left() + pad + swatch, middle);
        canvas.setPen(ink);
        canvas.drawText(QRect(place.left() + pad * 2 + swatch, y, textWidth, lineHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, line.Text);
        y += lineHeight;
    }
    canvas.restore();
}
