/*
 * Draws dashed reference traces over the views. Each shown plane's aligned reference levels are
 * mapped to points the same way as the polar or Cartesian curves. In the E/H view they are turned
 * into scene radii, petal points and a projected outline instead. Nothing is drawn when
 * ReferencesShown is off or a plane has no reference, and painter state is saved and restored
 * around the drawing.
 */
#include "ReferenceTraces.h"

#include "CartesianFrame.h"
#include "EHScene.h"
#include "GraphColors.h"
#include "Tkwgant.h"
#include "ViewGeometry.h"
#include "analysis/ReferenceShape.h"
#include "platform/Rounding.h"
#include "platform/ScreenFacts.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// The dashed pen of a reference in the plane's colour: as thin as a trace on
// screen, the page's width of a thin line when printing.
QPen ReferencePen(const TGraphAnt& graph, TColor colour) {
    // Printing keeps the plane's colour only when ColourPrint is set and the colour is not white,
    // else black. On screen the colour goes through TrueColourTrace unless PaletteDisplay.
    QColor ink;
    if (graph.PrintMode)
        ink = graph.ColourPrint && colour != clWhite ? ToQColor(colour) : QColor(Qt::black);
    else
        ink = ToQColor(PaletteDisplay() ? colour : TrueColourTrace(colour));
    // Print width scales with PageWidth: a PageWidth of 4800 gives 6.5 * 0.3 = 1.95, rounded to 2.
    // It is never below 1.
    const double width =
        graph.PrintMode ? std::max(1, Round(graph.PageWidth * (1.0 / 4800) * 6.5 * 0.3)) : 1;
    QPen pen(ink, width, Qt::CustomDashLine);
    // Dash and gap lengths are in units of the pen width.
    pen.setDashPattern({6, 4});
    return pen;
}

QPolygonF PolarTrace(const TGraphAnt& graph, const std::array<float, AngleCount>& levels) {
    QPolygonF points;
    for (int k = 0; k < AngleCount; ++k) {
        // Degree k is mirrored by RotSign and offset by ZeroAngle.
        const double a = Radians(graph.RotSign * k + graph.ZeroAngle);
        // Level in dB to radius: 0 dB lies on Radius and -30 dB at the centre, so -15 dB gives
        // half of Radius.
        const double rho = (levels[static_cast<std::size_t>(k)] * (1.0 / 30) + 1) * graph.Radius;
        points << QPointF(graph.CentreX + rho * std::cos(a), graph.CentreY + rho * std::sin(a));
    }
    return points;
}

// Left to right from -180 to +180 degrees, as the Cartesian view's curves.
QPolygonF CartesianTrace(const TGraphAnt& graph, const std::array<float, AngleCount>& levels) {
    // In printer geometry the chart width follows PageWidth the same way as the pen. On screen it
    // is the widget's width.
    const int chartWidth =
        graph.PrintMode ? Round(graph.PageWidth * (1.0 / 4800) * 3016) : graph.width();
    const CartesianFrame f =
        CartesianFrameOf(graph.CentreX, graph.CentreY, chartWidth, graph.PrintMode ? 12 : 10);
    QPolygonF points;
    // One point more than AngleCount closes the curve: with 360 levels, k = 0 and k = 360 both
    // read level 180, the -180 degree end.
    for (int k = 0; k <= AngleCount; ++k) {
        const double level = levels[static_cast<std::size_t>((k + 180) % AngleCount)];
        // x spreads 360 degrees over left..right, and y puts 0 dB at the top and -30 dB at the
        // bottom.
        points << QPointF(k * (f.right - f.left) * (1.0 / 360) + f.left,
                          -level * (f.bottom - f.top) * (1.0 / 30) + f.top);
    }
    return points;
}

} // namespace

void DrawSlotReferences(TGraphAnt& graph, QPainter& canvas,
                        const OneBasedArray<TAntenna*, SlotCount>& antennas, TMarkedView view) {
    if (!graph.ReferencesShown)
        return;
    canvas.save();
    // Source-over with no brush: the polygon outline neither fills nor replaces the traces
    // beneath.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setBrush(Qt::NoBrush);
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Shown())
                continue;
            // A plane without a reference is skipped.
            const auto levels = AlignedPlaneReference(plan);
            if (!levels)
                continue;
            canvas.setPen(ReferencePen(graph, plan.Color));
            // The polar trace is a closed polygon, the Cartesian one an open polyline from -180 to
            // +180.
            if (view == TMarkedView::Polar)
                canvas.drawPolygon(PolarTrace(graph, *levels));
            else
                canvas.drawPolyline(CartesianTrace(graph, *levels));
        }
    }
    canvas.restore();
}

void DrawEHReferences(TGraphAnt& graph, QPainter& canvas, const TPlans& planes) {
    if (!graph.ReferencesShown)
        return;
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setBrush(Qt::NoBrush);
    // Scene units to pixels: 333 scene units span Radius.
    const double toPixels = graph.Radius * (1.0 / 333);
    // Only planes 1 and 2, the E and H cuts.
    for (const int n : {1, 2}) {
        const TPlan& plan = planes[n];
        // An empty plane is skipped without asking for its reference.
        const auto levels = plan.Empty ? std::nullopt : AlignedPlaneReference(plan);
        if (!levels)
            continue;
        float radii[360];
        SceneRadii(levels->data(), false, radii);
        canvas.setPen(ReferencePen(graph, plan.Color));
        // Each cut gives two petals, each drawn as its own polyline.
        for (const EHPetal petal :
             n == 1 ? std::array{PetalE1, PetalE2} : std::array{PetalH1, PetalH2}) {
            Point3 points[181];
            EHPetalPoints(radii, petal, points);
            Point2 projected[181];
            graph.ProjectPoints(points, projected, 180);
            QPolygonF outline;
            // Projected points are scaled and moved onto the graph's centre.
            for (const Point2& p : projected)
                outline << QPointF(p.x * toPixels + graph.CentreX, p.y * toPixels + graph.CentreY);
            canvas.drawPolyline(outline);
        }
    }
    canvas.restore();
}
