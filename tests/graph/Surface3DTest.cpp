/*
 * Checks the 3D surface built from per-degree E and H radius tables. It covers the grid layout
 * chosen for each angular step, which grid points and faces get filled, the far-to-near order of
 * the entries, the sphere that one level everywhere gives, face shading by view direction, and
 * that zero or non-finite radii leave every projected value finite. The helpers build a
 * SurfaceScene from a Radii pair and view angles, then count the real faces and axis segments of
 * the resulting Surface3D.
 */
#include "graph/Surface3D.h"
#include "graph/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Radius tables of one level everywhere (333 is 0 dB).
struct Radii {
    explicit Radii(float r) {
        std::fill(std::begin(er), std::end(er), r);
        std::fill(std::begin(hr), std::end(hr), r);
    }
    // Indexed by whole degree, 0 to 359. The scene takes these tables by assignment from the
    // arrays, so each test keeps its Radii alive while it builds from it.
    float er[360];
    float hr[360];
};

// Elevation and azimuth are given in degrees and stored in radians. The fixed radius 184 and the
// scale set the on-screen size: 184² · scale / ((4/7) · 333) is about 177.9 pixels at scale 1.
SurfaceScene Scene(const Radii& radii, int step, float elevation = 45, float azimuth = 45,
                   int scale = 1) {
    SurfaceScene scene;
    scene.er = radii.er;
    scene.hr = radii.hr;
    scene.radius = 184;
    scene.scale = scale;
    scene.elevationRad = static_cast<float>(Radians(elevation));
    scene.azimuthRad = static_cast<float>(Radians(azimuth));
    // Runs after both angles are set because the vector is derived from them; changing an angle
    // afterwards would leave it stale.
    ViewVectorOf(scene.elevationRad, scene.azimuthRad, scene.viewVector);
    scene.step = step;
    return scene;
}

// Unfilled grid points stay at the origin, so an exact zero test separates them; a point whose
// radius is 0 also lands here, as the collapsed case below shows.
bool AtOrigin(const Point3& p) {
    return p.x == 0 && p.y == 0 && p.z == 0;
}

// Real faces (set, so at a positive depth) by the index of their first corner.
std::set<int> FaceCorners(const Surface3D& s) {
    // Scans entries 0 to last inclusive; the set counts a shared first corner only once.
    std::set<int> corners;
    for (int i = 0; i <= s.layout.last; ++i)
        if (s.keys[i].kind == SurfaceFaceEntry && s.keys[i].depth > 0)
            corners.insert(s.faces[i].a);
    return corners;
}

int AxisSegments(const Surface3D& s) {
    // Counts over the whole keys container, not only up to last.
    return static_cast<int>(std::count_if(s.keys.begin(), s.keys.end(), [](const SurfaceKey& k) {
        return k.kind == AxisSegmentEntry;
    }));
}

} // namespace

TEST(Surface3D, LayoutOfEachStep) {
    struct Case {
        // columns is 360 / step rounded down plus one, lastGrid is columns² − 1 and last is
        // lastGrid + 48; e.g. step 20 gives 19, 360 and 408, and step 7 gives 52, 2703, 2751.
        // drawLimit is last/2 + columns rounded up: 204 + 19 = 223.
        int step, effectiveStep, columns, lastGrid, last, drawLimit;
    };
    // Steps outside 5..360 would overflow the arrays or never end.
    const Case cases[] = {
        {20, 20, 19, 360, 408, 223},  {10, 10, 37, 1368, 1416, 745},  {5, 5, 73, 5328, 5376, 2761},
        {0, 5, 73, 5328, 5376, 2761}, {-10, 5, 73, 5328, 5376, 2761}, {1, 5, 73, 5328, 5376, 2761},
        {7, 7, 52, 2703, 2751, 1428}, // L = 2751: i < 1375.5 + 52
        {1000, 360, 2, 3, 51, 28},
    };
    for (const Case& c : cases) {
        const SurfaceLayout layout = SurfaceLayoutOf(c.step);
        EXPECT_EQ(layout.step, c.effectiveStep) << c.step;
        EXPECT_EQ(layout.columns, c.columns) << c.step;
        EXPECT_EQ(layout.lastGrid, c.lastGrid) << c.step;
        EXPECT_EQ(layout.last, c.last) << c.step;
        EXPECT_EQ(SurfaceDrawLimit(layout), c.drawLimit) << c.step;
        // The entry count has to fit the fixed-size arrays for every step, including the clamped
        // ones.
        EXPECT_LE(layout.last, SurfaceCapacity - 1) << c.step;
    }
}

TEST(Surface3D, StepTwentyRowsFacesAndAxisSegments) {
    const Radii sphere(333);
    const Surface3D s = BuildSurface(Scene(sphere, 20));
    const int cols = s.layout.columns;
    // Grid rows at 0..80 and 270..350 degrees; no pole row, none between.
    for (int row = 0; row <= 18; ++row) {
        // Ten of the nineteen rows are filled; the rest stay at the origin.
        const bool filled = row <= 4 || (row >= 13 && row <= 17);
        for (int col = 0; col < cols; ++col)
            EXPECT_EQ(AtOrigin(s.points[row * cols + col]), !filled) << row << "," << col;
    }
    const std::set<int> corners = FaceCorners(s);
    // 10 filled rows × 18 starting columns = 180. Column 18 starts no face because it only closes
    // the circle.
    EXPECT_EQ(corners.size(), 180u);
    for (int a : corners) {
        const int row = a / cols;
        EXPECT_TRUE(row <= 4 || (row >= 13 && row <= 17)) << a;
        EXPECT_LT(a % cols, 18) << a;
    }
    // The same 42 appear at step 5, so the axis segments do not depend on the step.
    EXPECT_EQ(AxisSegments(s), 42);
    // Every real entry lies before the draw limit.
    int real = 0;
    for (int i = 0; i < SurfaceDrawLimit(s.layout); ++i)
        real += s.keys[i].depth > 0;
    // 180 faces + 42 segments = 222, all below the limit of 223.
    EXPECT_EQ(real, 222);
}

TEST(Surface3D, StepFiveHasThirtySevenFaceRowsOfSeventyTwo) {
    const Radii sphere(333);
    const Surface3D s = BuildSurface(Scene(sphere, 5));
    const std::set<int> corners = FaceCorners(s);
    std::set<int> rows;
    std::set<int> columns;
    for (int a : corners) {
        rows.insert(a / s.layout.columns);
        columns.insert(a % s.layout.columns);
    }
    EXPECT_EQ(rows.size(), 37u);
    EXPECT_EQ(columns.size(), 72u);
    // 37 rows × 72 columns = 2664 faces, so every row/column pair starts exactly one.
    EXPECT_EQ(corners.size(), 37u * 72u);
    EXPECT_EQ(AxisSegments(s), 42);
    EXPECT_EQ(SurfaceDrawLimit(s.layout), 2761);
}

TEST(Surface3D, EntriesAreSortedFarToNear) {
    const Radii sphere(333);
    for (float azimuth : {0.0f, 45.0f, 135.0f}) {
        const Surface3D s = BuildSurface(Scene(sphere, 10, 30, azimuth));
        // Faces and axis segments are compared together, each entry with its predecessor.
        for (int i = 1; i <= s.layout.last; ++i)
            ASSERT_GE(s.keys[i - 1].depth, s.keys[i].depth) << "azimuth " << azimuth << " at " << i;
    }
}

TEST(Surface3D, ZeroDecibelsEverywhereGivesTheSphere) {
    // Radius^2 f / ((4/7) 333): about 178 pixels on screen, five times that at
    // a print scale of 5.
    const Radii sphere(333);
    for (int scale : {1, 5}) {
        const Surface3D s = BuildSurface(Scene(sphere, 10, 45, 45, scale));
        // At scale 5 this is about 889.5; the tolerance below grows with the scale too.
        const double expected = 184.0 * 184.0 * scale / (4.0 / 7.0 * 333);
        EXPECT_NEAR(expected / scale, 177.9, 0.05);
        int onSphere = 0;
        for (int i = 0; i <= s.layout.lastGrid; ++i) {
            const Point3& p = s.points[i];
            if (AtOrigin(p))
                continue;
            EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), expected, 0.01 * scale) << i;
            ++onSphere;
        }
        EXPECT_EQ(onSphere, 20 * 37); // rows 0..90 and 270..360, columns 0..360
    }
}

TEST(Surface3D, FaceShadesFollowTheViewDirection) {
    // Corners with (a - b) x (c - b) pointing to -z, seen along +z.
    Surface3D s;
    s.points = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    const SurfaceFace face{1, 0, 2, 3};
    float alongZ[3];
    ViewVectorOf(0, 0, alongZ);
    // (a − b) × (c − b) = (0,1,0) × (1,0,0) = (0,0,−1), a unit normal, so the dot with the +z view
    // is −1.
    EXPECT_FLOAT_EQ(FaceDot(s, face, alongZ), -1.0f);
    const Rgb green = ScreenFaceColour(-1.0f);
    EXPECT_EQ(green.red, 0);
    EXPECT_EQ(green.green, 255);
    EXPECT_EQ(green.blue, 0);
    // A positive dot shades toward magenta: 0.5 of 255 rounds to 128 for red and blue.
    const Rgb magenta = ScreenFaceColour(0.5f);
    EXPECT_EQ(magenta.red, 128);
    EXPECT_EQ(magenta.green, 0);
    EXPECT_EQ(magenta.blue, 128);
    // A face without area has no normal: dot 0, black.
    EXPECT_EQ(FaceDot(s, SurfaceFace{0, 0, 0, 0}, alongZ), 0.0f);

    // On the sphere seen along +z, the faces at the far pole (+z) turn their
    // normals to -z and are drawn full green; the near pole's are full magenta.
    const Radii sphere(333);
    // Elevation 0 and azimuth 0 make the same view as alongZ above.
    const Surface3D built = BuildSurface(Scene(sphere, 5, 0, 0));
    const int cols = built.layout.columns;
    // At step 5, columns 18 and 54 are 90 and 270 degrees; each face spans the first two rows.
    const SurfaceFace far{0 * cols + 18, 1 * cols + 18, 1 * cols + 19, 0 * cols + 19};
    const SurfaceFace nearFace{0 * cols + 54, 1 * cols + 54, 1 * cols + 55, 0 * cols + 55};
    EXPECT_EQ(ScreenFaceColour(FaceDot(built, far, alongZ)).green, 255);
    EXPECT_EQ(ScreenFaceColour(FaceDot(built, nearFace, alongZ)).red, 255);
}

TEST(Surface3D, LevelsThatGiveNoSurfaceOrWildValuesStayFinite) {
    Radii low(SceneRadius(-30)); // every radius 0: the surface shrinks to the centre
    Radii wild(333);
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    // H is offset by two, so each degree pairs two different wild values.
    for (int i = 0; i < 360; ++i) {
        wild.er[i] = SceneRadius(values[i % 5]);
        wild.hr[i] = SceneRadius(values[(i + 2) % 5]);
    }
    for (const Radii* radii : {&low, &wild}) {
        const Surface3D s = BuildSurface(Scene(*radii, 5));
        for (int i = 0; i <= s.layout.last; ++i) {
            ASSERT_TRUE(std::isfinite(s.projected[i].x) && std::isfinite(s.projected[i].y)) << i;
            ASSERT_TRUE(std::isfinite(s.keys[i].depth)) << i;
            // Finite is not enough: x must also stay within 1e7.
            ASSERT_LT(std::fabs(s.projected[i].x), 1e7f) << i;
        }
        EXPECT_EQ(AxisSegments(s), 42);
    }
    // Every radius being 0 puts every grid point at the origin, not just the unfilled rows.
    const Surface3D collapsed = BuildSurface(Scene(low, 5));
    for (int i = 0; i <= collapsed.layout.lastGrid; ++i)
        EXPECT_TRUE(AtOrigin(collapsed.points[i])) << i;
}
