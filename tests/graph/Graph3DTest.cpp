/*
 * Tests the 3D view that Draw3DView builds from an E cut and an H cut of 360 per-degree levels.
 * The checks cover the sphere's size and shading, the wire-frame mode, printing at the page scale,
 * cancelling mid-draw, and the directivity it stores in LastDirectivity. HueOf and Hues sort
 * pixels into five colour classes and count them outside the label corner. DrawnSpan finds how far
 * a row is drawn. Each test uses a fresh GraphPicture, draws on its bitmap canvas or on a paper
 * image, and then reads back pixels or graph fields.
 */
#include "GraphPicture.h"

#include "graph/Directivity.h"

#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// One cut of 360 levels, one per degree, all set to one value; tests overwrite single entries to
// shape a pattern.
struct Levels {
    explicit Levels(float level) { std::fill(std::begin(data), std::end(data), level); }
    float data[360];
};

// The directivity label's corner, left out where pixels are compared.
const QRect LabelCorner(0, 0, 110, 24);

enum class Hue { Background, Black, Green, Magenta, Other };

// The checks run in order. Black has zero red and blue, so testing it before the green and magenta
// rules keeps black out of both. Teal is tested first for the same reason.
Hue HueOf(const QColor& c) {
    if (c == ToQColor(clTeal))
        return Hue::Background;
    if (c == QColor(Qt::black))
        return Hue::Black;
    if (c.red() == 0 && c.blue() == 0)
        return Hue::Green;
    if (c.green() == 0 && c.red() == c.blue())
        return Hue::Magenta;
    return Hue::Other;
}

// Counts of each hue outside the label corner.
std::array<int, 5> Hues(const QImage& picture) {
    // Indexed by the Hue value; the five slots match the enum's five members.
    std::array<int, 5> counts{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!LabelCorner.contains(x, y))
                ++counts[static_cast<int>(HueOf(picture.pixelColor(x, y)))];
    return counts;
}

// First and last column of a row whose pixel differs from the background.
std::pair<int, int> DrawnSpan(const QImage& picture, int y, const QColor& background) {
    // Both stay -1 when the whole row is background.
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y) != background) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

TEST(Graph3D, SurfacesOfASphereInGreenAndMagentaShades) {
    GraphPicture pic;
    const Levels full(0);
    pic.graph.Draw3DView(pic.graph.BitmapCanvas(), full.data, full.data, 0);
    // The sphere's radius is about 178 pixels; the horizontal through the
    // centre meets no axis.
    const auto [first, last] = DrawnSpan(pic.graph.Bitmap, 190, ToQColor(clTeal));
    // With the centre column at 190, the sphere spans roughly columns 12 to 368, give or take 2
    // pixels.
    EXPECT_NEAR(first, 190 - 178, 2);
    EXPECT_NEAR(last, 190 + 178, 2);
    const auto hues = Hues(pic.graph.Bitmap);
    EXPECT_GT(hues[static_cast<int>(Hue::Magenta)], 50000) << "the near side faces the viewer";
    EXPECT_GT(hues[static_cast<int>(Hue::Black)], 0) << "the axes";
    EXPECT_EQ(hues[static_cast<int>(Hue::Other)], 0);
    // Equal levels in every direction make an isotropic pattern, so the directivity is 0 dBi to
    // within 0.01.
    EXPECT_NEAR(pic.graph.LastDirectivity, 0.0, 0.01);
    // A draw that runs to the end leaves Cancel3D false.
    EXPECT_FALSE(pic.graph.Cancel3D);
}

TEST(Graph3D, ViewAlongZShowsTheNearPoleInFullMagenta) {
    GraphPicture pic;
    // A finer step than the start value of 10.
    pic.graph.Step3D = 5;
    pic.graph.SetViewAngles(0, 0);
    const Levels full(0);
    pic.graph.Draw3DView(pic.graph.BitmapCanvas(), full.data, full.data, 0);
    const QColor centre = pic.Pixel(185, 185);
    EXPECT_GE(centre.red(), 250);
    EXPECT_EQ(centre.blue(), centre.red());
    EXPECT_EQ(centre.green(), 0);
}

TEST(Graph3D, LinesModeIsABlackWireFrame) {
    GraphPicture pic;
    // The start value is 2; 1 selects the mode under test.
    pic.graph.DrawMode3D = 1;
    Levels e(-3);
    Levels h(-6);
    for (int i = 0; i < 360; ++i)
        e.data[i] = static_cast<float>(-15 + 15 * std::cos(i * 3.14159265 / 180));
    pic.graph.Draw3DView(pic.graph.BitmapCanvas(), e.data, h.data, 0);
    const auto hues = Hues(pic.graph.Bitmap);
    EXPECT_GT(hues[static_cast<int>(Hue::Black)], 1000);
    // Only teal background and black lines may appear; any green, magenta or other pixel fails.
    EXPECT_EQ(hues[static_cast<int>(Hue::Green)] + hues[static_cast<int>(Hue::Magenta)] +
                  hues[static_cast<int>(Hue::Other)],
              0);
}

TEST(Graph3D, PrintedHiddenLinePictureAtThePageScale) {
    GraphPicture pic;
    const int page = 1900;
    QImage paper(page, page, QImage::Format_RGB32);
    paper.fill(Qt::white);
    // Kept so the test can show that printing leaves the screen bitmap untouched.
    const QImage screenBefore = pic.graph.Bitmap.copy();
    // The 3D view keeps the screen radius; the page scale is Round(1900 / 380) = 5.
    pic.graph.SetPrintMode(true, false, 5, 30, 3, page);
    const Levels full(0);
    {
        QPainter canvas(&paper);
        pic.graph.Draw3DView(canvas, full.data, full.data, 0);
    }
    // The print centre is read back and used as the row to measure. Across the page, the centre is
    // half of 1900, which is 950.
    EXPECT_EQ(pic.graph.CentreY, 831);
    const auto [first, last] = DrawnSpan(paper, 831, Qt::white);
    // A radius of 178 times the scale of 5 gives 890, so the sphere spans roughly 60 to 1840,
    // within 6 pixels.
    EXPECT_NEAR(first, 950 - 5 * 178, 6);
    EXPECT_NEAR(last, 950 + 5 * 178, 6);
    int other = 0;
    const QRect label(0, 0, 200, 70); // "D: 0.0 dBi" at 4t, t = 1900 / 4800 * 6.5
    // Sampling every third pixel keeps the scan of the 1900 by 1900 page short.
    for (int y = 0; y < paper.height(); y += 3)
        for (int x = 0; x < paper.width(); x += 3)
            if (!label.contains(x, y) && paper.pixelColor(x, y) != QColor(Qt::white) &&
                paper.pixelColor(x, y) != QColor(Qt::black))
                ++other;
    EXPECT_EQ(other, 0) << "white faces with black outlines";
    int labelInk = 0;
    // Both bounds are inclusive, so all 201 by 71 pixels of the label box are counted.
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            labelInk += paper.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(labelInk, 20) << "the directivity label";
    EXPECT_EQ(pic.graph.Bitmap, screenBefore) << "the screen picture is left alone";
}

TEST(Graph3D, CancelBringsBackThePictureAndTheDirectivity) {
    GraphPicture pic; // the polar grid
    // A previous result is set here so the test can see whether a cancelled draw restores it.
    pic.graph.LastDirectivity = 4.2f;
    pic.graph.LastDirectivityAtLeast = true;
    const QImage before = pic.graph.Bitmap.copy();
    const Levels full(0);
    // The request arrives while the drawing serves window messages.
    QTimer::singleShot(0, &pic.graph, [&] { pic.graph.Cancel3D = true; });
    pic.graph.Draw3DView(pic.graph.BitmapCanvas(), full.data, full.data, 0);
    // After a cancel, the earlier directivity value and its lower-bound flag are back.
    EXPECT_FLOAT_EQ(pic.graph.LastDirectivity, 4.2f);
    EXPECT_TRUE(pic.graph.LastDirectivityAtLeast);
    // Draw3DView clears the flag before returning, so the next draw is not cancelled.
    EXPECT_FALSE(pic.graph.Cancel3D);
    int differing = 0;
    for (int y = 0; y < 380; ++y)
        for (int x = 0; x < 380; ++x)
            differing += !LabelCorner.contains(x, y) && pic.Pixel(x, y) != before.pixelColor(x, y);
    EXPECT_EQ(differing, 0);
    // The label corner is the only area expected to differ from the picture before the draw.
    EXPECT_NE(pic.graph.Bitmap.copy(LabelCorner), before.copy(LabelCorner)) << "D: > 4.2 dBi";
}

TEST(Graph3D, TheDirectivityIsALowerBoundWhereALevelIsAtTheFloor) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        int floorAt; // a level of the E cut (0..359) or of the H cut (360..719) at the floor
        float floorLevel;
        bool atLeast;
    } cases[] = {
        {"every level above the floor", -1, 0, false},
        {"an E level at -30 dB", 180, -30.0f, true},
        {"an H level under the floor", 360 + 90, -45.0f, true},
        {"an H level no number", 360 + 270, nan, true},
    };
    // Each case gets a fresh picture, so no result carries over from the last case.
    for (const auto& c : cases) {
        GraphPicture pic;
        float e[360];
        Levels h(-3);
        for (int i = 0; i < 360; ++i)
            e[i] = static_cast<float>(-12 + 12 * std::cos(i * std::numbers::pi / 180));
        // A floorAt of 360 or more selects H index floorAt - 360, so 450 selects H[90]. A floorAt
        // of -1 changes nothing.
        if (c.floorAt >= 360)
            h.data[c.floorAt - 360] = c.floorLevel;
        else if (c.floorAt >= 0)
            e[c.floorAt] = c.floorLevel;
        pic.graph.Draw3DView(pic.graph.BitmapCanvas(), e, h.data, 0);
        EXPECT_EQ(pic.graph.LastDirectivityAtLeast, c.atLeast) << c.name;
        // The stored value must equal the standalone Directivity computed on the same cuts.
        EXPECT_FLOAT_EQ(pic.graph.LastDirectivity, Directivity(e, h.data, 0)) << c.name;
    }
}

TEST(Graph3D, BareAxesForAMissingPlane) {
    GraphPicture pic;
    // Only the axes are drawn, with no surface.
    pic.graph.Draw3DAxes(pic.graph.BitmapCanvas());
    const auto hues = Hues(pic.graph.Bitmap);
    EXPECT_GT(hues[static_cast<int>(Hue::Black)], 300);
    EXPECT_EQ(hues[static_cast<int>(Hue::Green)] + hues[static_cast<int>(Hue::Magenta)] +
                  hues[static_cast<int>(Hue::Other)],
              0);
    // Half way along the +x axis, (116.5, 82.4) from the centre at 45/45.
    EXPECT_TRUE(ColourNear(pic.graph.Bitmap, QPoint(190 + 82, 190 + 58), Qt::black));
}

TEST(Graph3D, WildLevelsDrawAndGiveAFiniteDirectivity) {
    GraphPicture pic;
    Levels e(-10);
    Levels h(-10);
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    // Every 11th degree is replaced, 33 entries in all. For i = 11, E[11] becomes infinity and
    // H[16] becomes 1e30, since H is shifted five degrees and two places along the values.
    for (int i = 0; i < 360; i += 11) {
        e.data[i] = values[(i / 11) % 5];
        h.data[(i + 5) % 360] = values[(i / 11 + 2) % 5];
    }
    pic.graph.Step3D = 5;
    pic.graph.Draw3DView(pic.graph.BitmapCanvas(), e.data, h.data, 0);
    // NaN and infinite levels must not carry through into the directivity.
    EXPECT_TRUE(std::isfinite(pic.graph.LastDirectivity));
}
