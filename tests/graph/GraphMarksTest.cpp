#include "../support/MarkedLobe.h"
#include "GraphPicture.h"

#include "analysis/PatternMarks.h"
#include "graph/CartesianFrame.h"
#include "graph/SlotViews.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// MarkedLobe in a colour.
TPlan Lobe(int centre, TColor colour) {
    TPlan p = MarkedLobe(centre);
    p.Color = colour;
    return p;
}

// The marks of a plane alone on the cleared picture.
const QImage& MarksAlone(GraphPicture& pic, const TPlan& p, TMarkedView view) {
    pic.graph.ClearView();
    if (view == TMarkedView::Polar)
        pic.graph.DrawPolarMarks(pic.graph.BitmapCanvas(), MarksOf(p.Data), p.Color);
    else
        pic.graph.DrawCartesianMarks(pic.graph.BitmapCanvas(), MarksOf(p.Data), p.Color);
    pic.graph.Paint();
    return pic.graph.Bitmap;
}

int CountColour(const QImage& picture, const QColor& colour, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += picture.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// Pixels of white text smoothed into the teal background, which has no red.
int TextPixels(const QImage& picture, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += qRed(picture.pixel(x, y)) > 100 ? 1 : 0;
    return n;
}

// Pixels of the colour along a straight line between two points.
int CountAlong(const QImage& picture, const QColor& colour, QPointF a, QPointF b) {
    int n = 0;
    const int steps = static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = a + (b - a) * (double(i) / std::max(1, steps));
        n += ColourNear(picture, p.toPoint(), colour) ? 1 : 0;
    }
    return n;
}

struct Slots {
    Slots() {
        for (int s = 1; s <= SlotCount; ++s) {
            antennas_[s].Reset(nullptr, QString(), s);
            pointers[s] = &antennas_[s];
        }
    }
    TPlan& Plane(int slot, int plane) { return antennas_[slot].Plans[plane]; }
    OneBasedArray<TAntenna, SlotCount> antennas_;
    OneBasedArray<TAntenna*, SlotCount> pointers;
};

} // namespace

// The default orientation: 0 degrees at the top, angles growing to the left.
// The plane peaks at 90 (the left); every mark lies where its figure does.
TEST(GraphMarks, PolarMarksLieOnTheirFigures) {
    GraphPicture pic;
    const QImage& image = MarksAlone(pic, Lobe(90, clRed), TMarkedView::Polar);
    const QColor red = ToQColor(clRed);
    const QPoint centre(190, 190);
    // Pattern angle a is at screen angle 270 - a, a level v at (v / 30 + 1) 184.
    const auto at = [&](double angle, double level) {
        return PolarPixel(centre, 270 - angle, (level / 30 + 1) * 184);
    };
    // -3 dB at 91.5 and 88.5: filled dots.
    for (const double a : {91.5, 88.5})
        EXPECT_EQ(pic.Pixel(at(a, -3)), red) << a;
    // -10 dB at 95 and 85: open circles, their middle left clear.
    for (const double a : {95.0, 85.0}) {
        EXPECT_NE(pic.Pixel(at(a, -10)), red) << a;
        EXPECT_GT(CountColour(image, red, QRect(at(a, -10) - QPoint(4, 4), QSize(9, 9))), 6) << a;
    }
    // Dashed lines from the centre to the rim through the nulls at 100 and
    // 80, a dotted one towards the back at 270: coloured along much of their
    // length, nothing along a direction without a mark (180).
    for (const double a : {100.0, 80.0, 270.0})
        EXPECT_GT(CountAlong(image, red, at(a, -25), at(a, 0)), 40) << a;
    EXPECT_EQ(CountAlong(image, red, at(180, -25), at(180, 0)), 0);
    // The side lobe at 150: a diamond round its top and its level beside it,
    // white as the grid's labels.
    const QPoint lobe = at(150, -12);
    EXPECT_EQ(pic.Pixel(lobe + QPoint(0, -4)), red);
    EXPECT_NE(pic.Pixel(lobe), red);
    EXPECT_GT(TextPixels(image, QRect(lobe + QPoint(8, -8), QSize(40, 16))), 10)
        << "the text -12.0 dB";
}

TEST(GraphMarks, CartesianMarksLieOnTheirFigures) {
    GraphPicture pic;
    const QImage& image = MarksAlone(pic, Lobe(0, clBlue), TMarkedView::Cartesian);
    const QColor blue = ToQColor(clBlue);
    const CartesianFrame f = CartesianFrameOf(190, 190, 380, 10);
    const auto x = [&](double angle) {
        return (angle + 180) * (f.right - f.left) / 360.0 + f.left;
    };
    const auto y = [&](double level) { return -level * (f.bottom - f.top) / 30.0 + f.top; };
    EXPECT_EQ(pic.Pixel(QPointF(x(1.5), y(-3)).toPoint()), blue);
    EXPECT_EQ(pic.Pixel(QPointF(x(-1.5), y(-3)).toPoint()), blue);
    // Dashed verticals through the nulls at +-10, a dotted one at the back
    // (the left edge, -180).
    for (const double a : {10.0, -10.0, -180.0})
        EXPECT_GT(CountAlong(image, blue, QPointF(x(a), f.top), QPointF(x(a), f.bottom)), 60) << a;
    EXPECT_EQ(CountAlong(image, blue, QPointF(x(30), f.top), QPointF(x(30), f.bottom)), 0);
    EXPECT_EQ(pic.Pixel(QPointF(x(60), y(-12) - 4).toPoint()), blue);
}

// The window's views draw the marks only when they are shown: of the
// selected plane, or of every shown plane when none is selected.
TEST(GraphMarks, SlotViewsMarkTheSelectedPlaneOrEveryShownPlane) {
    GraphPicture pic;
    Slots folders;
    folders.Plane(2, 1) = Lobe(0, clRed);
    folders.Plane(2, 2) = Lobe(90, clBlue);
    const QPoint centre(190, 190);
    // The dotted lines towards each plane's back: 180 (the bottom) for the
    // red plane, 270 (the right) for the blue one, looked at beyond the
    // traces (both under -20 dB there).
    const auto backLine = [&](double angle, const QColor& colour) {
        return CountAlong(pic.graph.Bitmap, colour, PolarPixel(centre, 270 - angle, 70),
                          PolarPixel(centre, 270 - angle, 180));
    };
    const auto draw = [&] {
        DrawPolarSlots(pic.graph, pic.graph.BitmapCanvas(), folders.pointers);
        pic.graph.Paint();
    };
    draw();
    EXPECT_EQ(backLine(180, ToQColor(clRed)), 0) << "no marks by default";
    pic.graph.PatternMarksShown = true;
    draw();
    EXPECT_GT(backLine(180, ToQColor(clRed)), 10);
    EXPECT_GT(backLine(270, ToQColor(clBlue)), 10);
    folders.Plane(2, 2).Selected = true;
    draw();
    EXPECT_EQ(backLine(180, ToQColor(clRed)), 0);
    EXPECT_GT(backLine(270, ToQColor(clBlue)), 10);
}

// A damaged file's levels: NaN and infinities read as the floor, and the
// marks are drawn in the picture; a level above full scale (1e30 dB) leaves
// the plane without marks, as without any other figure.
TEST(GraphMarks, MarksOfLevelsFarOutOfScaleStayInThePicture) {
    GraphPicture pic;
    TPlan p = Lobe(90, clRed);
    p.Data[200] = std::numeric_limits<float>::quiet_NaN();
    p.Data[201] = -std::numeric_limits<float>::infinity();
    TPlan aboveFullScale = p;
    aboveFullScale.Data[90] = 1e30f;
    ASSERT_EQ(MarksOf(p.Data).halfPower.size(), 2u);
    ASSERT_TRUE(MarksOf(aboveFullScale.Data).halfPower.empty());
    ASSERT_FALSE(MarksOf(aboveFullScale.Data).back);
    for (const TMarkedView view : {TMarkedView::Polar, TMarkedView::Cartesian}) {
        const QImage& image = MarksAlone(pic, p, view);
        EXPECT_GT(CountColour(image, ToQColor(clRed), image.rect()), 50);
        const QImage& none = MarksAlone(pic, aboveFullScale, view);
        EXPECT_EQ(CountColour(none, ToQColor(clRed), none.rect()), 0);
    }
}
