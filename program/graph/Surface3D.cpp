#include "Surface3D.h"

#include "Angles.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int WrapAngle(int a) {
    if (a < 0)
        return a + 360;
    if (a >= 360)
        return a - 360;
    return a;
}

int Quadrant(int theta) {
    if (theta < 90)
        return 1;
    if (theta < 180)
        return 4;
    if (theta < 270)
        return 3;
    return 2;
}

// The grid's rows in quadrants 3 and 4 mirror the x and z of the front.
int FrontSign(int theta) {
    const int q = Quadrant(theta);
    return q == 3 || q == 4 ? -1 : 1;
}

// How far along phi the E radius has moved from the front value E(theta)
// (0, at phi = 0) to the back value E(180 - theta) (1, at phi = 180).
double BlendWeight(int theta, int phi) {
    const int q = Quadrant(theta);
    if (q == 1 || q == 2)
        return (phi < 180 ? phi : 360 - phi) * (1.0 / 180);
    return (phi < 180 ? 180 - phi : phi - 180) * (1.0 / 180);
}

float MaxValue(const float* table) {
    float m = 0.0f;
    for (int i = 0; i < 360; ++i)
        m = std::max(m, table[i]);
    return m;
}

double Distance(const float (&eye)[3], const Point3& p) {
    const double dx = eye[0] - p.x;
    const double dy = eye[1] - p.y;
    const double dz = eye[2] - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Rows 0..90 and 270..360 degrees of elevation in the cut plane: the two
// passes that every loop over the grid's rows makes.
template <typename Visit> void ForEachRow(int step, Visit visit) {
    for (int pass = 0; pass <= 1; ++pass)
        for (int theta = 270 * pass; theta <= 270 * pass + 90; theta += step)
            visit(theta);
}

void PlaceGrid(Surface3D& s, const SurfaceScene& scene) {
    const int step = s.layout.step;
    const double norm = 0.5714285714285714 * 0.5 * (MaxValue(scene.er) + MaxValue(scene.hr));
    // Every radius is 0 or below: the surface shrinks to the centre.
    if (!(norm > 0))
        return;
    const double toPixels = scene.radius * (1.0 / 333);
    ForEachRow(step, [&](int theta) {
        const double e1 = scene.er[WrapAngle(theta)] * toPixels;
        const double e2 = scene.er[WrapAngle(180 - theta)] * toPixels;
        const double ct = std::cos(Radians(theta));
        const double st = std::sin(Radians(theta));
        const int g = FrontSign(theta);
        for (int phi = 0; phi <= 360; phi += step) {
            const double h = scene.hr[WrapAngle(phi)] * toPixels;
            const double r = e1 - (e1 - e2) * BlendWeight(theta, phi);
            const double f = scene.scale;
            Point3& p = s.points[(theta / step) * s.layout.columns + phi / step];
            p.x = static_cast<float>(ct * r * h * std::cos(Radians(phi)) * g * f / norm);
            p.y = static_cast<float>(st * r * h * f / norm);
            p.z = static_cast<float>(ct * r * h * std::sin(Radians(phi)) * g * f / norm);
        }
    });
}

void PlaceAxisPoints(Surface3D& s, int scale) {
    for (int k = 0; k <= 7; ++k) {
        const float d = static_cast<float>(33 * scale * k);
        Point3* p = &s.points[s.layout.lastGrid + 6 * k + 1];
        p[0] = {d, 0, 0};
        p[1] = {0, d, 0};
        p[2] = {0, 0, d};
        p[3] = {-d, 0, 0};
        p[4] = {0, -d, 0};
        p[5] = {0, 0, -d};
    }
}

// Each face is kept at the index of its first corner, so the rows and columns
// at 360 degrees rewrite the identical faces at 0.
void PlaceFaces(Surface3D& s, const float (&eye)[3]) {
    const int step = s.layout.step;
    const int cols = s.layout.columns;
    const auto cell = [&](int x) { return WrapAngle(x) / step; };
    ForEachRow(step, [&](int theta) {
        const int theta2 = theta + step;
        for (int phi = 0; phi <= 360; phi += step) {
            const int phi2 = (phi + step) % 360;
            const int a = cell(theta) * cols + cell(phi);
            const int b = cell(theta2) * cols + cell(phi);
            const int c = cell(theta2) * cols + cell(phi2);
            const int d = cell(theta) * cols + cell(phi2);
            s.faces[a] = {a, b, c, d};
            const double depth = 0.25 * (Distance(eye, s.points[a]) + Distance(eye, s.points[b]) +
                                         Distance(eye, s.points[c]) + Distance(eye, s.points[d]));
            s.keys[a] = {static_cast<float>(depth), SurfaceFaceEntry};
        }
    });
}

// The axes run in segments from one axis point to the next outwards, each
// kept at the depth of its nearer end.
void PlaceAxisSegments(Surface3D& s, const float (&eye)[3]) {
    const int p = s.layout.lastGrid;
    for (int k = 1; k <= 7; ++k) {
        for (int j = 1; j <= 6; ++j) {
            const int q = p + 6 * k + j;
            const int q0 = p + 6 * (k - 1) + j;
            s.faces[q] = {q, q0, q0, q};
            const double depth = std::min(Distance(eye, s.points[q]), Distance(eye, s.points[q0]));
            s.keys[q] = {static_cast<float>(depth), AxisSegmentEntry};
        }
    }
}

// Quicksort of entries start..end by depth, farthest first; faces and keys
// move together.
void SortFarToNear(std::vector<SurfaceFace>& faces, std::vector<SurfaceKey>& keys, int start,
                   int end) {
    const float pivot = keys[(start + end) / 2].depth;
    int i = start;
    int j = end;
    do {
        while (keys[i].depth > pivot && i < end)
            ++i;
        while (pivot > keys[j].depth && j > start)
            --j;
        if (i <= j) {
            std::swap(faces[i], faces[j]);
            std::swap(keys[i], keys[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (start < j)
        SortFarToNear(faces, keys, start, j);
    if (i < end)
        SortFarToNear(faces, keys, i, end);
}

} // namespace

SurfaceLayout SurfaceLayoutOf(int step) {
    SurfaceLayout layout;
    layout.step = std::clamp(step, 5, 360);
    const int n = 360 / layout.step;
    layout.columns = n + 1;
    layout.lastGrid = n * (n + 2);
    layout.last = layout.lastGrid + 48;
    return layout;
}

int SurfaceDrawLimit(const SurfaceLayout& layout) {
    // i < L * 0.5 + columns for whole i.
    return (layout.last + 1) / 2 + layout.columns;
}

Surface3D BuildSurface(const SurfaceScene& scene) {
    Surface3D s;
    s.layout = SurfaceLayoutOf(scene.step);
    s.points.assign(SurfaceCapacity, Point3{});
    s.projected.assign(SurfaceCapacity, Point2{});
    s.faces.assign(SurfaceCapacity, SurfaceFace{});
    s.keys.assign(SurfaceCapacity, SurfaceKey{});

    PlaceGrid(s, scene);
    PlaceAxisPoints(s, scene.scale);
    ProjectPoints(s.points.data(), s.projected.data(), s.layout.last, scene.elevationRad,
                  scene.azimuthRad);
    // The eye stands 500 units (times the print scale) before the centre,
    // against the view direction.
    float eye[3];
    for (int k = 0; k < 3; ++k)
        eye[k] = -500.0f * scene.scale * scene.viewVector[k];
    PlaceFaces(s, eye);
    PlaceAxisSegments(s, eye);
    SortFarToNear(s.faces, s.keys, 0, s.layout.last);
    return s;
}

float FaceDot(const Surface3D& surface, const SurfaceFace& face, const float (&view)[3]) {
    const Point3& a = surface.points[face.a];
    const Point3& b = surface.points[face.b];
    const Point3& c = surface.points[face.c];
    const float u[3] = {a.x - b.x, a.y - b.y, a.z - b.z};
    const float v[3] = {c.x - b.x, c.y - b.y, c.z - b.z};
    float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length != 0.0f)
        for (float& component : n)
            component /= length;
    return n[0] * view[0] + n[1] * view[1] + n[2] * view[2];
}

Rgb ScreenFaceColour(float dot) {
    const auto level = [](double x) { return std::clamp(Round(x * 255), 0, 255); };
    if (dot < 0)
        return {0, level(-dot), 0};
    return {level(dot), 0, level(dot)};
}
