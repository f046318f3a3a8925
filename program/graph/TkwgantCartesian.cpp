/*
 * Draws the rectangular angle-against-level chart. DrawCartesianAxes draws the bottom and middle
 * lines with their angle and level ticks and labels. DrawCartesianPattern draws one 360-sample
 * curve. Both build their frame from CentreX, CentreY and a chart width: the control's width on
 * screen, or a share of the page when printing.
 */
#include "Tkwgant.h"

#include "CartesianFrame.h"
#include "GraphColors.h"
#include "GraphText.h"
#include "platform/Rounding.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

void TGraphAnt::DrawCartesianAxes(QPainter& canvas) {
    const QColor lineColour = PrintMode ? Qt::black : ToQColor(clSilver);
    const QColor textColour = PrintMode ? Qt::black : Qt::white;
    const QColor background = PrintMode ? Qt::white : ToQColor(clTeal);
    // Printing width is PageWidth * 3016 / 4800, e.g. a 4800-wide page gives 3016.
    const int chartWidth = PrintMode ? Round(PageWidth * (1.0 / 4800) * 3016) : width();
    const double t = PrintMode ? PageWidth * (1.0 / 4800) * 6.5 : 1.0;
    const CartesianFrame f = CartesianFrameOf(CentreX, CentreY, chartWidth, PrintMode ? 13 : 10);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QFont font(QStringLiteral("Small Font"));
    font.setPointSize(6);
    canvas.setFont(font);
    const QFontMetrics metrics = canvas.fontMetrics();
    const QPen linePen(lineColour, 1);

    canvas.setPen(linePen);
    canvas.drawLine(f.left, f.bottom, f.right, f.bottom);
    canvas.drawLine(f.middle, f.top, f.middle, f.bottom);

    // Thirteen angle labels, -180 to 180 every 30 degrees, under their ticks.
    // A chart too small for a whole pixel per step still moves on.
    const int angleStep = std::max(1, (f.right - f.left) / 12);
    int label = -180;
    // E.g. a 600-pixel span gives a step of 50 and 13 ticks from left to right. A span under 12
    // pixels steps one pixel, so its labels stop short of 180.
    for (int x = f.left; x <= f.right; x += angleStep, label += 30) {
        const QString text = QString::number(label);
        canvas.setPen(textColour);
        // Centred on the tick, 10 * t below the bottom line.
        DrawTextBoxAt(canvas, x - metrics.horizontalAdvance(text) / 2, f.bottom + Round(10 * t),
                      text, background);
        canvas.setPen(linePen);
        canvas.drawLine(x, f.bottom - Round(3 * t), x, f.bottom + Round(3 * t));
    }

    // Level ticks every 5 dB up the middle; the -30 at the bottom has no text.
    const int levelStep = std::max(1, (f.bottom - f.top) / 6);
    label = -30;
    // E.g. a 300-pixel height gives a step of 50. The ticks run from the bottom up to 250 above
    // it; the top itself fails y > f.top, so the 0 dB level gets no tick when the height divides
    // evenly by 6.
    for (int y = f.bottom; y > f.top; y -= levelStep, label += 5) {
        canvas.setPen(linePen);
        canvas.drawLine(f.middle - Round(3 * t), y, f.middle + Round(3 * t), y);
        if (y < f.bottom) {
            canvas.setPen(textColour);
            DrawTextBoxAt(canvas, f.middle + Round(5 * t), y - metrics.height() / 2,
                          QString::number(label), background);
        }
    }
}

void TGraphAnt::DrawCartesianPattern(QPainter& canvas, const float* samples, TColor colour) {
    // Monochrome printing draws every curve black.
    const QColor penColour = PrintMode && !ColourPrint ? QColor(Qt::black) : ToQColor(colour);
    const int chartWidth = PrintMode ? Round(PageWidth * (1.0 / 4800) * 3016) : width();
    const CartesianFrame f = CartesianFrameOf(CentreX, CentreY, chartWidth, PrintMode ? 12 : 10);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPolygon curve(360);
    for (int k = 0; k < 360; ++k) {
        const Point2 p = CartesianPoint(f, samples, k);
        curve[k] = QPoint(Round(p.x), Round(p.y));
    }
    // Drawn open, not closed into a loop; the pen is 2 wide when printing.
    DrawTrace(canvas, curve, false, QPen(penColour, PrintMode ? 2 : 1));
}
