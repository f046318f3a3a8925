#include "GraphPicture.h"

#include "graph/ThinLines.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const QColor Teal = ToQColor(clTeal);

std::vector<float> Constant(float level) {
    return std::vector<float>(360, level);
}

// Pixels of a colour in column x between two rows (inclusive).
int ColumnCount(const QImage& picture, int x, int top, int bottom, const QColor& colour) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        n += picture.pixelColor(x, y) == colour;
    return n;
}

// Corner of a polar trace at a pattern angle in the default orientation (0 up,
// counter-clockwise) of the 380-pixel graph.
QPoint TraceCorner(int patternAngle, float level) {
    return PolarPixel({190, 190}, (270 - patternAngle + 360) % 360, (level / 30.0 + 1) * 184);
}

} // namespace

TEST(GraphTrace, LevelsMapFromCentreToOuterRing) {
    GraphPicture p;
    std::vector<float> data = Constant(-30);
    data[45] = 0;    // on the outer ring, up and to the left
    data[180] = -45; // below the scale: across the centre, half way up
    p.graph.DrawPolarPattern(p.graph.BitmapCanvas(), data.data(), 1, clRed);
    p.graph.Paint();
    const QColor red(Qt::red);

    EXPECT_TRUE(ColourNear(p.graph.Bitmap, {190, 190}, red));
    const QPoint rim = PolarPixel({190, 190}, 225, 184);
    EXPECT_EQ(p.Pixel(rim), red);
    EXPECT_NE(p.Pixel(PolarPixel({190, 190}, 225, 187)), red);
    // -45 dB at 180 (down) is drawn 92 pixels up, not clamped to the centre.
    EXPECT_EQ(p.Pixel(190, 190 - 92), red);
    EXPECT_EQ(p.Pixel(190, 190 - 60), red);
    EXPECT_NE(p.Pixel(190, 190 + 60), red);
}

TEST(GraphTrace, PenWidthOnScreenAndOnPaper) {
    struct Case {
        bool print;
        bool colourPrint;
        int penWidth;
        QColor colour;
        int thickness;
    };
    const Case cases[] = {
        {false, false, 1, Qt::red, 1},
        {false, false, 2, Qt::red, 2}, // a selected plane
        {true, false, 1, Qt::black, 4},
        {true, true, 2, Qt::red, 4},
    };
    for (const Case& c : cases) {
        GraphPicture p;
        QImage page(600, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QImage* picture = &p.graph.Bitmap;
        if (c.print) {
            // A page 600 pixels wide: centre (300, 263), radius 225.
            p.graph.SetPrintMode(true, c.colourPrint, 5, 30, 1, 600);
            picture = &page;
        }
        const std::vector<float> data = Constant(-15); // half the radius
        {
            QPainter pagePainter;
            QPainter* canvas = &p.graph.BitmapCanvas();
            if (c.print) {
                pagePainter.begin(&page);
                canvas = &pagePainter;
            }
            p.graph.DrawPolarPattern(*canvas, data.data(), c.penWidth, clRed);
        }
        p.graph.Paint();
        // The top of the circle is horizontal: its height in the centre column is the pen width.
        const int top = p.graph.CentreY - static_cast<int>(p.graph.Radius / 2);
        EXPECT_EQ(ColumnCount(*picture, p.graph.CentreX, top - 6, top + 6, c.colour), c.thickness)
            << "print " << c.print << " width " << c.penWidth;
    }
}

TEST(GraphTrace, TrueColourScreensReplaceThreeHardColours) {
    const std::pair<TColor, TColor> cases[] = {
        {0x808000, 0xA0A020}, {0x7F80FF, 0x40A0BF}, {0x807F00, 0xBF4040}, {0x00FF00, 0x00FF00}};
    for (const auto& [colour, drawn] : cases) {
        GraphPicture p;
        const std::vector<float> data = Constant(-15);
        p.graph.DrawPolarPattern(p.graph.BitmapCanvas(), data.data(), 1, colour);
        p.graph.Paint();
        EXPECT_EQ(p.Pixel(TraceCorner(45, -15)), ToQColor(drawn)) << std::hex << colour;
    }
}

TEST(GraphTrace, ArcJoinsThePointsStrictlyBetweenItsEnds) {
    struct Case {
        int from, to;
        std::vector<int> drawn, notDrawn;
    };
    const Case cases[] = {
        {10, 11, {}, {10, 11}},
        {10, 50, {11, 30, 49}, {10, 50, 90}},
        {10, 10, {11, 180, 359, 0, 9}, {10}},
    };
    const QColor yellow(Qt::yellow);
    for (const Case& c : cases) {
        GraphPicture p;
        p.graph.ClearView();
        const std::vector<float> data = Constant(-10);
        p.graph.DrawPolarArc(p.graph.BitmapCanvas(), data.data(), c.from, c.to, clYellow);
        p.graph.Paint();
        for (int angle : c.drawn)
            EXPECT_EQ(p.Pixel(TraceCorner(angle, -10)), yellow)
                << c.from << "->" << c.to << " at " << angle;
        for (int angle : c.notDrawn)
            EXPECT_EQ(p.Pixel(TraceCorner(angle, -10)), Teal)
                << c.from << "->" << c.to << " at " << angle;
        if (c.drawn.empty()) {
            const QImage& b = p.graph.Bitmap;
            const bool anyYellow =
                std::any_of(reinterpret_cast<const QRgb*>(b.constBits()),
                            reinterpret_cast<const QRgb*>(b.constBits()) + b.width() * b.height(),
                            [](QRgb px) { return (px & 0xFFFFFF) == 0xFFFF00; });
            EXPECT_FALSE(anyYellow) << c.from << "->" << c.to;
        }
    }
}

TEST(GraphTrace, NeedleAndMarkerAtPatternAngles) {
    GraphPicture p;
    p.graph.ClearView();
    // The live trace's pink is drawn in a softer shade; 90 degrees is to the left.
    p.graph.DrawNeedle(0x8080FF, 90.0f);
    p.graph.Paint();
    EXPECT_EQ(p.Pixel(190 - 100, 190), ToQColor(0xA099F0));
    EXPECT_EQ(p.Pixel(190 - 184, 190), ToQColor(0xA099F0));
    EXPECT_EQ(p.Pixel(190 + 100, 190), Teal);

    // The marker sits 5 pixels outside the 0 dB circle: white inside a black ring.
    p.graph.SetMarker(90.0f);
    EXPECT_TRUE(p.graph.MarkerShown);
    EXPECT_EQ(QPoint(p.graph.MarkerX, p.graph.MarkerY), QPoint(1, 190));
    p.graph.SetMarker(180.0f);
    EXPECT_EQ(QPoint(p.graph.MarkerX, p.graph.MarkerY), QPoint(190, 379));
    p.graph.SetMarker(0.0f);
    p.graph.DrawMarker();
    p.graph.Paint();
    EXPECT_EQ(p.Pixel(190, 1), QColor(Qt::white));
    EXPECT_EQ(p.Pixel(190 + 3, 1), QColor(Qt::black));

    p.graph.ClearMarker();
    EXPECT_FALSE(p.graph.MarkerShown);
    EXPECT_EQ(QPoint(p.graph.MarkerX, p.graph.MarkerY), QPoint(0, 0));
    p.graph.ClearView();
    p.graph.DrawMarker();
    p.graph.Paint();
    EXPECT_EQ(p.Pixel(190, 1), Teal);
}

// A level far out of the scale (a damaged or edited file) sends the trace out
// of the picture along its angle, and a NaN leaves a gap; either way the rest
// of the trace is drawn and the redraw stays as quick as any other.
TEST(GraphTrace, LevelsBeyondAnyPixelAreClippedAndNaNLeavesAGap) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float level; // at pattern angle 90, on the left
        int edge;    // the picture's column the trace runs out through; -1 none
    };
    const Case cases[] = {
        {1e30f, 0},
        {inf, 0},
        {-1e30f, 379},
        {-inf, 379},
        {std::numeric_limits<float>::quiet_NaN(), -1},
    };
    enum Path { Outline, SelectedOutline, LiveArc };
    const QColor red(Qt::red);
    for (const Case& c : cases) {
        for (const Path path : {Outline, SelectedOutline, LiveArc}) {
            SCOPED_TRACE(testing::Message() << c.level << " path " << path);
            GraphPicture p;
            p.graph.ClearView();
            std::vector<float> data = Constant(-15);
            data[90] = c.level;
            QPainter& canvas = p.graph.BitmapCanvas();
            if (path == LiveArc)
                p.graph.DrawPolarArc(canvas, data.data(), 0, 180, clRed);
            else
                p.graph.DrawPolarPattern(canvas, data.data(), path == Outline ? 1 : 2, clRed);
            p.graph.Paint();

            EXPECT_EQ(p.Pixel(TraceCorner(45, -15)), red) << "the rest of the trace";
            EXPECT_EQ(p.Pixel(TraceCorner(135, -15)), red) << "the rest of the trace";
            const auto redInColumn = [&](int x) {
                return ColumnCount(p.graph.Bitmap, x, 180, 200, red);
            };
            if (c.edge >= 0) {
                EXPECT_GT(redInColumn(c.edge), 0) << "runs out along its angle";
                EXPECT_EQ(redInColumn(379 - c.edge), 0);
            } else {
                EXPECT_EQ(p.Pixel(TraceCorner(90, -15)), Teal) << "a gap";
                EXPECT_EQ(redInColumn(0) + redInColumn(379) +
                              ColumnCount(p.graph.Bitmap, 0, 0, 10, red),
                          0);
            }
        }
    }
}

TEST(GraphTrace, NoNeedleCursorOrMarkerAtAnAngleThatIsNoNumber) {
    GraphPicture p;
    p.graph.ClearView();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    p.graph.DrawNeedle(clRed, nan);
    p.graph.Cursors[1]->SetAngle(nan);
    p.graph.DrawCursor(1);
    p.graph.SetMarker(90.0f);
    p.graph.SetMarker(nan);
    EXPECT_FALSE(p.graph.MarkerShown);
    p.graph.DrawMarker();
    p.graph.Paint();
    const QImage& b = p.graph.Bitmap;
    const QRgb teal = Teal.rgb();
    EXPECT_TRUE(std::all_of(reinterpret_cast<const QRgb*>(b.constBits()),
                            reinterpret_cast<const QRgb*>(b.constBits()) + b.width() * b.height(),
                            [teal](QRgb px) { return px == teal; }));
}

TEST(ThinLines, ClipKeepsTheEndOnThePictureAndCutsTheOtherAtTheEdge) {
    const QRectF box(0, 0, 379, 379);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        QPointF a, b;
        bool shown;
        QPointF clippedA, clippedB;
    };
    const Case cases[] = {
        {{98, 188}, {150, 20}, true, {98, 188}, {150, 20}},
        // A corner of a 1e30 dB level: far beyond a double's resolution of
        // the picture, whichever end it is.
        {{98, 188}, {6.1e30, -7.5e14}, true, {98, 188}, {379, 188}},
        {{6.1e30, -7.5e14}, {98, 192}, true, {379, 192}, {98, 192}},
        {{-1e30, 190}, {1e30, 190}, true, {0, 190}, {379, 190}},
        {{-10, -10}, {400, -5}, false, {}, {}},
        {{98, 188}, {nan, nan}, false, {}, {}},
    };
    for (const Case& c : cases) {
        QPointF a = c.a;
        QPointF b = c.b;
        ASSERT_EQ(ClipSegment(a, b, box), c.shown) << c.a.x() << "," << c.a.y();
        if (!c.shown)
            continue;
        EXPECT_NEAR(a.x(), c.clippedA.x(), 1e-6);
        EXPECT_NEAR(a.y(), c.clippedA.y(), 1e-6);
        EXPECT_NEAR(b.x(), c.clippedB.x(), 1e-6);
        EXPECT_NEAR(b.y(), c.clippedB.y(), 1e-6);
    }
}

TEST(ThinLines, OnAScaledScreensPictureTheLineLiesWhereAPainterPutsIt) {
    // A circle in the picture's own coordinates, drawn straight into the
    // pixels and by a painter with a one-pixel pen: on screens scaled a whole
    // number of times each line pixel of one lies within a pixel of a line
    // pixel of the other, and the lines are about as wide.
    QPolygonF corners;
    for (int i = 0; i < 360; ++i)
        corners << QPointF(100 + 60 * std::cos(i * M_PI / 180),
                           100 + 60 * std::sin(i * M_PI / 180));
    const QRgb red = qRgb(255, 0, 0);
    for (const double ratio : {1.0, 2.0, 3.0}) {
        QImage direct(QSize(200, 200) * ratio, QImage::Format_RGB32);
        direct.setDevicePixelRatio(ratio);
        direct.fill(Qt::white);
        QImage painted = direct.copy();
        DrawThinPolyline(direct, corners, true, red);
        {
            QPainter painter(&painted);
            painter.setPen(QPen(QColor(red), 1));
            painter.drawPolygon(corners);
        }
        const auto lineNear = [](const QImage& picture, int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (picture.valid(x + dx, y + dy) && picture.pixel(x + dx, y + dy) == red)
                        return true;
            return false;
        };
        int lineDirect = 0;
        int linePainted = 0;
        int strays = 0;
        for (int y = 0; y < direct.height(); ++y) {
            for (int x = 0; x < direct.width(); ++x) {
                const bool d = direct.pixel(x, y) == red;
                const bool p = painted.pixel(x, y) == red;
                lineDirect += d;
                linePainted += p;
                strays += (d && !lineNear(painted, x, y)) + (p && !lineNear(direct, x, y));
            }
        }
        EXPECT_EQ(strays, 0) << ratio;
        EXPECT_NEAR(lineDirect, linePainted, linePainted * 0.2) << ratio << ": the same width";
    }
}
