#pragma once

#include "ViewGeometry.h"

#include <cstdint>
#include <vector>

// The 3D view's surface: a grid of points over the directions of the sphere
// built from the E and H cuts, 48 axis points after it, the quadrilateral
// faces and the axis segments between them, sorted far to near for painting.

// Entries of every work array: the grid of the finest step (5 degrees, 73 x 73
// points) and the 48 axis points.
constexpr int SurfaceCapacity = 5377;

// Four point indices, the corners of a face in order; an axis segment repeats
// its two ends (q, q', q', q).
struct SurfaceFace {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t d = 0;
};

enum SurfaceEntryKind : std::int32_t { SurfaceFaceEntry = 0, AxisSegmentEntry = 1 };

// Sort key of an entry: its distance from the eye and what it is.
struct SurfaceKey {
    float depth = 0.0f;
    std::int32_t kind = SurfaceFaceEntry;
};

// Index ranges of a grid step s with n = 360 div s: grid point (row r, column
// c) is r (n + 1) + c for r, c in 0..n; the grid ends at P = n (n + 2), the
// axis points take P + 1 .. L = P + 48.
struct SurfaceLayout {
    int step = 10;
    int columns = 37; // n + 1
    int lastGrid = 0; // P
    int last = 0;     // L
};

// The layout of a grid step in degrees. Steps below 5 would not fit the work
// arrays and steps of 0 or less would never end: the step is held to 5..360.
SurfaceLayout SurfaceLayoutOf(int step);

// Entries painted after the sort: indices below L / 2 + n + 1. The entries
// never set (depth 0) sort to the end; this covers every real face and segment.
int SurfaceDrawLimit(const SurfaceLayout& layout);

// What the surface is built from.
struct SurfaceScene {
    const float* er = nullptr; // E radii, 360 entries on the 0..333 scale
    const float* hr = nullptr; // H radii
    float radius = 0.0f;       // pixels of the 0 dB circle
    int scale = 1;             // 1 on screen; page width / 380 when printing
    float elevationRad = 0.0f;
    float azimuthRad = 0.0f;
    float viewVector[3] = {0.0f, 0.0f, 1.0f};
    int step = 10;
};

struct Surface3D {
    SurfaceLayout layout;
    std::vector<Point3> points;    // grid and axis points in the scene
    std::vector<Point2> projected; // their projection, relative to the centre
    std::vector<SurfaceFace> faces;
    std::vector<SurfaceKey> keys;
};

// Builds the grid, the axis points, their projection, the faces and axis
// segments with their depths, and sorts entries 0..L far to near.
Surface3D BuildSurface(const SurfaceScene& scene);

// Cosine between the unit normal of a face, (a - b) x (c - b), and the view
// vector; 0 for a face without area.
float FaceDot(const Surface3D& surface, const SurfaceFace& face, const float (&view)[3]);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Flat shade of a face on screen: green for a face turned away from the view
// direction (dot < 0), magenta otherwise, brighter as it turns further.
Rgb ScreenFaceColour(float dot);
