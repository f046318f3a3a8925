/*
 * Keeps one polar cursor's centre, pattern angle and colour, and draws it as a radial line. Each
 * Draw stores the line's rim end.
 */
#include "Cursor.h"

#include "Angles.h"
#include "GraphColors.h"
#include "platform/Rounding.h"

#include <QPainter>

#include <cmath>

TCursor::TCursor(QObject* owner) : QObject(owner) {}

void TCursor::Place(int centreX, int centreY, int angle, TColor colour) {
    CentreX = centreX;
    CentreY = centreY;
    Angle = static_cast<float>(angle);
    Colour = colour;
}

void TCursor::SetAngle(float angle) {
    Angle = angle;
}

void TCursor::Draw(QPainter& canvas, int zero, float radius, int sign) {
    canvas.setPen(QPen(ToQColor(Colour), Selected ? 2 : 1));
    // ScreenAngle gives a whole degree, so the line snaps to whole screen degrees even for a
    // fractional Angle.
    const double a = Radians(ScreenAngle(sign, zero, Angle));
    EndX = Round(radius * std::cos(a) + CentreX);
    // Window y grows downward, so a positive sine puts the rim end below the centre.
    EndY = Round(radius * std::sin(a) + CentreY);
    canvas.drawLine(EndX, EndY, CentreX, CentreY);
}
