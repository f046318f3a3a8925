#pragma once

#include <QImage>
#include <QList>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>

// Trace corners stay in floating point until they are clipped: a level of
// 1e30 dB puts a corner far beyond the int range, and only the part of a
// segment inside the picture is ever turned into whole pixels, so a corner
// that far costs no more than one on the picture. A corner with a NaN
// coordinate is a gap: the segments to and from it are left out.

// Cuts the segment a-b to box, edges included, by moving a and b along it.
// False when no part of it lies in box or an end is not a finite point.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box);

// What of a polyline a box shows, in whole pixels (each coordinate rounded
// half to even).
struct ClippedPolyline {
    QList<QPolygon> pieces; // open polylines
    // A closed polyline shown whole: its one piece is the outline to close.
    bool closedWhole = false;
};

// Cuts the polyline through points (back to the first when closed) to box.
ClippedPolyline ClipPolyline(const QPolygonF& points, bool closed, const QRectF& box);

// Draws a polyline one pixel wide straight into an RGB32 image, both ends of
// every segment included, each segment clipped to the image before its pixels
// are walked. The points are in the image's coordinates: on an image of a
// screen scaled a whole number of times r (its device pixel ratio) they are
// multiplied by r and the line is r device pixels wide, as a painter draws a
// one-pixel pen there. A painter serves the other ratios. The screen traces are
// redrawn in full on every acquisition tick, and a painter's general line
// stroking costs several times more per segment.
void DrawThinPolyline(QImage& image, const QPolygonF& points, bool closed, QRgb colour);
