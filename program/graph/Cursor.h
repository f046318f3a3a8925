#pragma once

#include "antenna/PlaneColors.h"

#include <QObject>

#include <cstdint>

class QPainter;

// One angle cursor of the polar view: a radial line from the centre to the rim
// at a pattern angle. Owned by the graph control.
class TCursor : public QObject {
    Q_OBJECT
public:
    explicit TCursor(QObject* owner);

    std::int32_t EndX = 0; // rim end of the line, set by the last Draw
    std::int32_t EndY = 0;
    std::int32_t CentreX = 0;
    std::int32_t CentreY = 0;
    TColor Colour = 0;
    float Angle = 0.0f;    // pattern angle, degrees
    bool Selected = false; // the cursor dragged last: drawn 2 pixels wide

    void Place(int centreX, int centreY, int angle, TColor colour);
    void SetAngle(float angle);
    // Draws the line from the rim to the centre; zero is the screen angle of
    // pattern angle 0, sign the rotation sign.
    void Draw(QPainter& canvas, int zero, float radius, int sign);
};
