#pragma once

#include "ViewGeometry.h"

// The Cartesian view's chart: level (dB, -30 at the bottom, 0 at the top)
// against angle (-180 at the left, 0 in the middle, +180 at the right).
struct CartesianFrame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int middle = 0;
};

// The chart of a width and margin (pixels) around the drawing's centre.
CartesianFrame CartesianFrameOf(int centreX, int centreY, int chartWidth, int margin);

// Point k (0..359) of a plane's curve, where k = 0 holds the 180 degree sample
// and k = 180 the 0 degree sample: samples[(k + 180) mod 360].
Point2 CartesianPoint(const CartesianFrame& frame, const float* samples, int k);
