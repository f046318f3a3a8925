/*
 * Draws the E- and H-plane view. Each plane's levels become radii and are drawn as projected 3D
 * petals, in the order EHStepOrder gives for the azimuth and elevation. Later petals cover earlier
 * ones and the axis lines drawn before them. Shades come from the view vector and elevation. A
 * legend matches each plane's name to a colour box.
 */
#include "Tkwgant.h"

#include "EHScene.h"
#include "GraphColors.h"
#include "GraphText.h"
#include "platform/Rounding.h"

#include <QPainter>
#include <QPolygon>

namespace {

// Scale of the legend's text and boxes: 1 on screen, the page's when printing.
double TextScale(bool printMode, int pageWidth) {
    return printMode ? pageWidth * (1.0 / 4800) * 6.5 : 1.0;
}

} // namespace

void TGraphAnt::FillPetal(QPainter& canvas, const Point3 (&points)[181], int red, int green,
                          int blue) {
    Point2 projected[181];
    ProjectPoints(points, projected, 180);
    // Pattern units map to pixels as Radius / 333, e.g. a Radius of 333 gives one pixel per unit.
    const double toPixels = Radius * (1.0 / 333);
    QPolygon petal(181);
    for (int k = 0; k < 181; ++k)
        petal[k] = QPoint(Round(projected[k].x * toPixels + CentreX),
                          Round(projected[k].y * toPixels + CentreY));
    canvas.setBrush(QColor(red, green, blue));
    // Filled and outlined; the polygon closes along the x axis.
    canvas.drawPolygon(petal);
}

void TGraphAnt::DrawEHView(QPainter& canvas, const float* e, const float* h, bool eEmpty,
                           bool hEmpty) {
    // When printing, the page keeps what is already on it.
    if (!PrintMode)
        ClearView();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    float er[360];
    float hr[360];
    SceneRadii(e, eEmpty, er);
    SceneRadii(h, hEmpty, hr);
    const EHShades shades = EHPetalShades(ViewVector, Elevation);

    // The axes run 233 pixels from the centre on screen, past the control's
    // edges; they are not scaled with the petals.
    Point3 axis[6];
    EHAxisPoints(PrintMode ? static_cast<float>(PageWidth * (1.0 / 380)) : 1.0f, axis);
    Point2 projected[6];
    ProjectPoints(axis, projected, 5);
    QPoint ends[6];
    for (int k = 0; k < 6; ++k)
        ends[k] = QPoint(Round(projected[k].x + CentreX), Round(projected[k].y + CentreY));
    const QPoint centre(CentreX, CentreY);
    const QPen axisPen(Qt::black, 1);
    canvas.setPen(axisPen);
    // Axis points 0 and 1 meet at the centre and are drawn first; the rest of the axes are drawn
    // step by step, each just before its petal.
    canvas.drawPolyline(QPolygon({ends[0], centre, ends[1]}));

    for (const EHStep& step : EHStepOrder(Azimuth, Elevation)) {
        canvas.setPen(axisPen);
        canvas.drawLine(centre, ends[step.axisPoint]);
        // E petals get equal red and blue (a magenta shade) and H petals green, in keeping with
        // the fuchsia and lime legend boxes.
        const bool ePetal = step.petal == PetalE1 || step.petal == PetalE2;
        Point3 petal[181];
        EHPetalPoints(ePetal ? er : hr, step.petal, petal);
        if (ePetal)
            FillPetal(canvas, petal, shades.e, 0, shades.e);
        else
            FillPetal(canvas, petal, 0, shades.h, 0);
    }

    // Legend: the two names with a box of each plane's colour.
    const double t = TextScale(PrintMode, PageWidth);
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    canvas.setFont(font);
    DrawTextAt(canvas, Round(5 * t), Round(5 * t), QStringLiteral("E"));
    DrawTextAt(canvas, Round(5 * t), Round(20 * t), QStringLiteral("H"));
    // The right and bottom edges are excluded, e.g. with t = 1 the first box covers x 20 to 26 and
    // y 8 to 14.
    const auto box = [&](double top, double bottom, TColor colour) {
        canvas.fillRect(QRect(QPoint(Round(20 * t), Round(top * t)),
                              QPoint(Round(27 * t) - 1, Round(bottom * t) - 1)),
                        ToQColor(colour));
    };
    box(8, 15, clFuchsia);
    box(23, 30, clLime);
    Paint();
}
