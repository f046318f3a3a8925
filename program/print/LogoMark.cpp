#include "LogoMark.h"

#include <QPainter>

void DrawLogoMark(QPainter& canvas, const QRectF& square) {
    // Proportions of the 32-pixel icon: the orbit 2 pixels in from the edge
    // and 2 pixels wide, the centre 2.5 pixels in radius.
    const double side = square.width();
    const double stroke = side / 16;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(QColor(0, 0, 128), stroke));
    canvas.drawArc(square.adjusted(stroke, stroke, -stroke, -stroke), 30 * 16, 300 * 16);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor(200, 0, 0));
    canvas.drawEllipse(square.center(), side * 2.5 / 32, side * 2.5 / 32);
    canvas.restore();
}
