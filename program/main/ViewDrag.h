#pragma once

// Turning the E/H and 3D views with the mouse: a drag across the whole graph
// turns the view by half a turn, a horizontal drag the azimuth, a vertical
// one the elevation, each kept within the range of its scroll bar.
struct TViewAngles {
    int Elevation = 0;
    int Azimuth = 0;
};

TViewAngles DraggedViewAngles(const TViewAngles& start, int dx, int dy, int graphSize, int minimum,
                              int maximum);
