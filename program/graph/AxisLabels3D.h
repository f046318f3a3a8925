#pragma once

class QPainter;
class TGraphAnt;

// The names of the 3D view's axes at their ends, with the H plane's
// directions: 0° along +x (where the main lobe of a measured antenna
// points), 90° along +z, 180° along -x and 270° along -z; the E plane turns
// from +x towards +y. length is the axis length from the centre in the
// view's pixels.
void DrawAxisLabels3D(const TGraphAnt& graph, QPainter& canvas, double length);
