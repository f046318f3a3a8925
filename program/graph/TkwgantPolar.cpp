#include "Tkwgant.h"

#include "GraphColors.h"
#include "ThinLines.h"
#include "platform/Rounding.h"
#include "platform/ScreenFacts.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {

// A label box filled with the background and the text at its top-left corner,
// clipped to the box. left, top, right, bottom as the box's edges, right and
// bottom excluded.
void DrawLabel(QPainter& canvas, int left, int top, int right, int bottom, const QString& text,
               const QColor& background) {
    const QRect box(QPoint(left, top), QPoint(right - 1, bottom - 1));
    canvas.fillRect(box, background);
    canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

QFont TGraphAnt::GridFont() const {
    QFont font(PrintMode ? QStringLiteral("Arial") : QStringLiteral("Small Font"));
    font.setPointSize(PrintMode ? 8 : 6);
    return font;
}

void TGraphAnt::DrawPolarGrid(QPainter& canvas) {
    const QColor lineColour = PrintMode ? Qt::black : ToQColor(clSilver);
    const QColor textColour = PrintMode ? Qt::black : Qt::white;
    const QColor background = PrintMode ? Qt::white : ToQColor(clTeal);
    canvas.setFont(GridFont());
    const QFontMetrics metrics = canvas.fontMetrics();

    const auto gridPen = [&](bool thick) { return QPen(lineColour, PrintMode && thick ? 2 : 1); };
    const auto ringRadius = [&](int i) { return Round(i * Radius * (1.0 / 30) * RingStep); };

    // Rings, outlines only; when printing every 5 dB is thick.
    if (RingStep > 0) {
        canvas.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 30 / RingStep; ++i) {
            const int level = 30 - i * RingStep;
            canvas.setPen(gridPen(level % 5 == 0));
            const int r = ringRadius(i);
            canvas.drawEllipse(QPoint(CentreX, CentreY), r, r);
        }
    }

    // Spokes through the centre; every 30 degrees thick when printing and
    // labelled at both ends with the pattern angle shown there.
    for (int k = 0; k < 180 / SpokeStep; ++k) {
        const int b = k * SpokeStep;
        const double c = std::cos(Radians(b));
        const double s = std::sin(Radians(b));
        canvas.setPen(gridPen(b % 30 == 0));
        const QPoint plusEnd(Round(CentreX + Radius * c), Round(CentreY + Radius * s));
        const QPoint minusEnd(Round(CentreX - Radius * c), Round(CentreY - Radius * s));
        canvas.drawLine(minusEnd, plusEnd);
        if (b % 30 != 0)
            continue;
        canvas.setPen(textColour);
        const int shown = PatternAngleAtScreen(RotSign, ZeroAngle, b);
        const QPoint ends[2] = {plusEnd, minusEnd};
        const int texts[2] = {shown, (shown + 180) % 360};
        for (int e = 0; e < 2; ++e) {
            const QString text = QString::number(texts[e]);
            const int w = metrics.horizontalAdvance(text);
            const int h = metrics.height();
            const QPoint p = ends[e];
            DrawLabel(canvas, p.x() - w / 2 - 1, p.y() - h / 2 - 1, p.x() + w / 2 + 1,
                      p.y() + h / 2 + 1, text, background);
        }
    }

    // Level labels (dB below the maximum, every 5 dB) along the 0 degree spoke.
    if (RingStep > 0) {
        canvas.setPen(textColour);
        const double cz = std::cos(Radians(ZeroAngle));
        const double sz = std::sin(Radians(ZeroAngle));
        for (int i = 1; i <= 30 / RingStep; ++i) {
            const int level = 30 - i * RingStep;
            if (level % 5 != 0)
                continue;
            const int r = ringRadius(i);
            const QString text = QString::number(level);
            const double w = metrics.horizontalAdvance(text);
            const double h = metrics.height();
            DrawLabel(canvas, Round(r * cz - w * 0.5) + CentreX - 1,
                      Round(r * sz - h * 0.5) + CentreY - 1, Round(r * cz + w * 0.5) + CentreX + 1,
                      Round(r * sz + h * 0.5) + CentreY + 1, text, background);
        }
    }
}

QPointF TGraphAnt::TracePoint(int i, float level) const {
    return TracePointOn(WholeDegrees(), i, level);
}

QPointF TGraphAnt::TracePointOn(const TWholeDegrees& trig, int i, float level) const {
    // An infinite level is drawn as the largest one: a ray out of the picture
    // along its angle. A NaN level gives a NaN corner, a gap in the trace.
    const double v = std::isinf(level) ? std::copysign(std::numeric_limits<float>::max(), level)
                                       : static_cast<double>(level);
    const double rho = (v * (1.0 / 30) + 1) * Radius;
    return QPointF(trig.Cos[i] * rho + CentreX, trig.Sin[i] * rho + CentreY);
}

QPen TGraphAnt::TracePen(int screenWidth, TColor colour) const {
    if (PrintMode)
        return QPen(ColourPrint ? ToQColor(colour) : QColor(Qt::black), 4);
    return QPen(ToQColor(PaletteDisplay() ? colour : TrueColourTrace(colour)), screenWidth);
}

namespace {

// The part of the painter's plane its device shows, grown by margin on every
// side; an invalid box when the painter shows nothing.
QRectF VisibleBox(const QPainter& canvas, double margin) {
    const QPaintDevice* device = canvas.device();
    bool invertible = false;
    const QTransform back = canvas.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return QRectF();
    return back.mapRect(QRectF(0, 0, device->width(), device->height()))
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace

void TGraphAnt::DrawTrace(QPainter& canvas, const QPolygonF& points, bool closed, const QPen& pen) {
    const double ratio = Bitmap.devicePixelRatio();
    const bool thinOnBitmap =
        pen.width() == 1 && canvas.device() == &Bitmap && Bitmap.format() == QImage::Format_RGB32 &&
        ratio == std::floor(ratio) && canvas.transform().isIdentity() && !canvas.hasClipping();
    if (thinOnBitmap) {
        // The open canvas holds the image unshared, so these writes reach the
        // very pixels it paints.
        DrawThinPolyline(Bitmap, points, closed, pen.color().rgb());
        return;
    }
    // Cut where the device ends, beyond the pen's reach, so that the ends and
    // joins made by the cut never show.
    const QRectF box = VisibleBox(canvas, pen.widthF() + 2);
    if (!box.isValid())
        return;
    const ClippedPolyline visible = ClipPolyline(points, closed, box);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(pen);
    if (visible.closedWhole) {
        canvas.drawPolygon(visible.pieces.first());
        return;
    }
    for (const QPolygon& piece : visible.pieces)
        canvas.drawPolyline(piece);
}

void TGraphAnt::DrawPolarPattern(QPainter& canvas, const float* samples, int penWidth,
                                 TColor colour) {
    // The pattern angle shown at screen angle i moves by RotSign with i.
    const TWholeDegrees& trig = WholeDegrees();
    QPolygonF outline(360);
    int angle = PatternAngleAtScreen(RotSign, ZeroAngle, 0);
    for (int i = 0; i < 360; ++i) {
        outline[i] = TracePointOn(trig, i, samples[angle]);
        angle = NextAngle(angle, RotSign);
    }
    DrawTrace(canvas, outline, true, TracePen(penWidth, colour));
}

void TGraphAnt::DrawPolarArc(QPainter& canvas, const float* samples, int from, int to,
                             TColor colour) {
    // Walk the screen angles from the one after "from" up to, not including, "to".
    int p = (ScreenAngle(RotSign, ZeroAngle, from) + RotSign + 360) % 360;
    const int e = ScreenAngle(RotSign, ZeroAngle, to);
    QPolygonF arc;
    for (; p != e; p = (p + RotSign + 360) % 360)
        arc << TracePoint(p, samples[PatternAngleAtScreen(RotSign, ZeroAngle, p)]);
    if (arc.size() > 1)
        DrawTrace(canvas, arc, false, TracePen(1, colour));
}

void TGraphAnt::DrawNeedle(TColor colour, float angle) {
    if (!std::isfinite(angle))
        return;
    QPainter& canvas = BitmapCanvas();
    canvas.setPen(QPen(ToQColor(colour == 0x8080FF ? 0xA099F0 : colour), 1));
    const double a = Radians(ScreenAngle(RotSign, ZeroAngle, angle));
    canvas.drawLine(QPoint(CentreX, CentreY), QPoint(Round(std::cos(a) * Radius + CentreX),
                                                     Round(std::sin(a) * Radius + CentreY)));
}

void TGraphAnt::SetMarker(float angle) {
    if (!std::isfinite(angle)) {
        ClearMarker();
        return;
    }
    const double a = Radians(ScreenAngle(RotSign, ZeroAngle, angle));
    MarkerX = Round(std::cos(a) * (Radius + 5) + CentreX);
    MarkerY = Round(std::sin(a) * (Radius + 5) + CentreY);
    MarkerShown = true;
}

void TGraphAnt::ClearMarker() {
    MarkerX = 0;
    MarkerY = 0;
    MarkerShown = false;
}

void TGraphAnt::DrawMarker() {
    if (!MarkerShown)
        return;
    QPainter& canvas = BitmapCanvas();
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
    canvas.drawEllipse(QPoint(MarkerX, MarkerY), 3, 3);
    canvas.setBrush(Qt::NoBrush);
}
