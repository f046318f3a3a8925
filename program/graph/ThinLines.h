#pragma once

#include <QImage>
#include <QPolygon>

// Draws a polyline one pixel wide straight into an RGB32 image, both ends of
// every segment included; pixels outside the image are skipped. The screen
// traces are redrawn in full on every acquisition tick, and a painter's
// general line stroking costs several times more per segment.
void DrawThinPolyline(QImage& image, const QPolygon& points, bool closed, QRgb colour);
