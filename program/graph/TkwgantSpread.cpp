#include "Tkwgant.h"

#include "CartesianFrame.h"
#include "GraphColors.h"
#include "platform/Rounding.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The band lies behind the trace and lets the grid show through it.
constexpr int BandAlpha = 80;

// A tint of the plane's colour; on black-and-white paper, and for the white
// acquisition trace on paper, a light grey.
QColor BandColour(const TGraphAnt& graph, TColor colour) {
    const bool grey = graph.PrintMode && (!graph.ColourPrint || colour == clWhite);
    QColor shade = grey ? QColor(128, 128, 128) : ToQColor(colour);
    shade.setAlpha(BandAlpha);
    return shade;
}

} // namespace

void TGraphAnt::DrawPolarBand(QPainter& canvas, const float* lower, const float* upper,
                              TColor colour) {
    QPolygonF inner(AngleCount);
    QPolygonF outer(AngleCount);
    for (int i = 0; i < AngleCount; ++i) {
        const int k = PatternAngleAtScreen(RotSign, ZeroAngle, i);
        inner[i] = TracePoint(i, lower[k]);
        outer[i] = TracePoint(i, upper[k]);
    }
    // The ring between the two closed outlines: the lower one lies inside
    // the upper one at every angle.
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addPolygon(outer);
    band.closeSubpath();
    band.addPolygon(inner);
    band.closeSubpath();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.fillPath(band, BandColour(*this, colour));
}

void TGraphAnt::DrawCartesianBand(QPainter& canvas, const float* lower, const float* upper,
                                  TColor colour) {
    const int chartWidth = PrintMode ? Round(PageWidth * (1.0 / 4800) * 3016) : width();
    const CartesianFrame f = CartesianFrameOf(CentreX, CentreY, chartWidth, PrintMode ? 12 : 10);
    QPolygonF band(2 * AngleCount);
    for (int k = 0; k < AngleCount; ++k) {
        const Point2 top = CartesianPoint(f, upper, k);
        const Point2 bottom = CartesianPoint(f, lower, AngleCount - 1 - k);
        band[k] = QPointF(top.x, top.y);
        band[AngleCount + k] = QPointF(bottom.x, bottom.y);
    }
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(BandColour(*this, colour));
    canvas.drawPolygon(band);
    canvas.setBrush(Qt::NoBrush);
}
