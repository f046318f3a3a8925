#include "Tkwgant.h"

#include "CartesianFrame.h"
#include "GraphColors.h"
#include "GraphText.h"
#include "analysis/PatternMarks.h"
#include "antenna/Measurements.h"
#include "platform/Rounding.h"
#include "platform/ScreenFacts.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// A place of a level far out of any scale (a damaged file's 1e30 dB) lies
// beyond the picture, where no mark is drawn: the painter and the conversion
// to whole pixels are spared coordinates that large. NaN is never near.
bool NearThePicture(const QPointF& p) {
    constexpr double far = 1e6;
    return std::fabs(p.x()) < far && std::fabs(p.y()) < far;
}

// The side lobe's level as the Pattern Metrics window writes it.
QString SideLobeText(double db) {
    return FormatOneDecimal(db) + QStringLiteral(" dB");
}

} // namespace

void TGraphAnt::DrawPolarMarks(QPainter& canvas, const PatternMarks& marks, TColor colour) {
    const auto place = [this](double angle, double level) {
        const double a = Radians(RotSign * angle + ZeroAngle);
        const double rho = (level * (1.0 / 30) + 1) * Radius;
        return QPointF(CentreX + rho * std::cos(a), CentreY + rho * std::sin(a));
    };
    const auto across = [this, &place](double angle) {
        return QLineF(QPointF(CentreX, CentreY), place(angle, 0.0));
    };
    DrawMarks(canvas, marks, colour, place, across);
}

void TGraphAnt::DrawCartesianMarks(QPainter& canvas, const PatternMarks& marks, TColor colour) {
    // The chart of the curves, so that the marks sit on them.
    const int chartWidth = PrintMode ? Round(PageWidth * (1.0 / 4800) * 3016) : width();
    const CartesianFrame f = CartesianFrameOf(CentreX, CentreY, chartWidth, PrintMode ? 12 : 10);
    const auto x = [&f](double angle) {
        return std::fmod(angle + 180.0, 360.0) * (f.right - f.left) * (1.0 / 360) + f.left;
    };
    const auto place = [&](double angle, double level) {
        return QPointF(x(angle), -level * (f.bottom - f.top) * (1.0 / 30) + f.top);
    };
    const auto across = [&](double angle) { return QLineF(x(angle), f.top, x(angle), f.bottom); };
    DrawMarks(canvas, marks, colour, place, across);
}

void TGraphAnt::DrawMarks(QPainter& canvas, const PatternMarks& marks, TColor colour,
                          const std::function<QPointF(double, double)>& place,
                          const std::function<QLineF(double)>& across) {
    // Sizes as on the 380-pixel screen graph, grown with the page when printing.
    const double scale = PrintMode ? PageWidth * (1.0 / 4800) * 6.5 : 1.0;
    QColor ink;
    if (PrintMode)
        ink = ColourPrint && colour != clWhite ? ToQColor(colour) : QColor(Qt::black);
    else
        ink = ToQColor(PaletteDisplay() ? colour : TrueColourTrace(colour));
    const double width = PrintMode ? std::max(1, Round(scale * 0.3)) : 1;
    const double dot = 3 * scale;

    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(ink, width, Qt::DashLine));
    for (const PatternPoint& null : marks.firstNulls)
        canvas.drawLine(across(null.angle));
    if (marks.back) {
        canvas.setPen(QPen(ink, width, Qt::DotLine));
        canvas.drawLine(across(*marks.back));
    }
    canvas.setPen(QPen(ink, width));
    const auto dots = [&](const std::vector<PatternPoint>& points) {
        for (const PatternPoint& p : points) {
            if (const QPointF at = place(p.angle, p.level); NearThePicture(at))
                canvas.drawEllipse(at, dot, dot);
        }
    };
    dots(marks.tenDb);
    canvas.setBrush(ink);
    dots(marks.halfPower);
    canvas.setBrush(Qt::NoBrush);
    const QPointF top = marks.highestSideLobe
                            ? place(marks.highestSideLobe->angle, marks.highestSideLobe->level)
                            : QPointF(qQNaN(), qQNaN());
    if (NearThePicture(top)) {
        const double r = 4 * scale;
        canvas.drawPolygon(QPolygonF({top + QPointF(0, -r), top + QPointF(r, 0),
                                      top + QPointF(0, r), top + QPointF(-r, 0)}));
        // The level as the grid writes its labels, so that it reads over
        // any trace.
        canvas.setFont(GridFont());
        canvas.setPen(PrintMode ? Qt::black : Qt::white);
        DrawTextBoxAt(
            canvas, Round(top.x() + 2 * r), Round(top.y()) - canvas.fontMetrics().height() / 2,
            SideLobeText(marks.sideLobeDb), PrintMode ? QColor(Qt::white) : ToQColor(clTeal));
    }
    canvas.restore();
}
