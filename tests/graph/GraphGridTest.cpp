#include "GraphPicture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor Teal = ToQColor(clTeal);
const QColor Silver = ToQColor(clSilver);

// Reads the label drawn around a point the way the grid draws its labels: a
// box of the text's size plus one pixel, filled with the background, the text
// at its top-left corner. The candidate whose own rendering matches the
// picture best, with the box placed up to a pixel off (the level labels round
// their boxes their own way), wins; mismatch receives its count of differing
// pixels.
QString LabelAround(const QImage& picture, QPoint at, const QFont& font,
                    const QStringList& candidates, int* mismatch = nullptr) {
    QString best;
    int bestDiff = -1;
    for (const QString& text : candidates) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                QImage reference(picture.size(), QImage::Format_RGB32);
                QPainter painter(&reference);
                painter.setFont(font);
                const int w = painter.fontMetrics().horizontalAdvance(text);
                const int h = painter.fontMetrics().height();
                const QRect box(QPoint(at.x() + dx - w / 2 - 1, at.y() + dy - h / 2 - 1),
                                QPoint(at.x() + dx + w / 2, at.y() + dy + h / 2));
                painter.fillRect(box, Teal);
                painter.setPen(Qt::white);
                painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
                painter.end();
                const QRect inside = box & picture.rect();
                int diff = 0;
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        diff += reference.pixel(x, y) != picture.pixel(x, y);
                if (bestDiff < 0 || diff < bestDiff) {
                    bestDiff = diff;
                    best = text;
                }
            }
        }
    }
    if (mismatch)
        *mismatch = bestDiff;
    return best;
}

QStringList Numbers(int step, int end) {
    QStringList list;
    for (int n = 0; n < end; n += step)
        list << QString::number(n);
    return list;
}

// Runs of pixels of one colour met along a ray from the centre, from distance
// `from` to `to`; each entry is the run's length in samples.
std::vector<int> RunsAlongRay(const QImage& picture, QPoint centre, double screenAngle, double from,
                              double to, const QColor& colour) {
    std::vector<int> runs;
    QPoint last(-1, -1);
    bool inRun = false;
    for (double t = from; t <= to; t += 0.25) {
        const QPoint p = PolarPixel(centre, screenAngle, t);
        if (p == last)
            continue;
        last = p;
        const bool on = picture.pixelColor(p) == colour;
        if (on && !inRun)
            runs.push_back(0);
        if (on)
            ++runs.back();
        inRun = on;
    }
    return runs;
}

} // namespace

TEST(GraphGrid, StartValuesAndInitialView) {
    GraphPicture p;
    TGraphAnt& g = p.graph;
    EXPECT_FALSE(g.PrintMode);
    EXPECT_EQ(g.SpokeStep, 30);
    EXPECT_EQ(g.RingStep, 5);
    EXPECT_FALSE(g.ColourPrint);
    EXPECT_EQ(g.ZeroAt(), cTop);
    EXPECT_EQ(g.Rotation(), cCounterClockwise);
    EXPECT_EQ(g.RotSign, -1);
    EXPECT_EQ(g.ZeroAngle, 270);
    EXPECT_FLOAT_EQ(g.Elevation, 45.0f);
    EXPECT_FLOAT_EQ(g.Azimuth, 45.0f);
    EXPECT_FLOAT_EQ(g.ElevationRad, static_cast<float>(std::numbers::pi / 4));
    EXPECT_NEAR(g.ViewVector[0], -0.5f, 1e-6);
    EXPECT_NEAR(g.ViewVector[1], 0.70710678f, 1e-6);
    EXPECT_NEAR(g.ViewVector[2], 0.5f, 1e-6);
    EXPECT_EQ(g.Step3D, 10);
    EXPECT_EQ(g.DrawMode3D, 2);
    EXPECT_FALSE(g.MarkerShown);
    EXPECT_FALSE(g.Cancel3D);

    // The 380-pixel control: radius Int(190) - 6, centre Round(190).
    EXPECT_FLOAT_EQ(g.Radius, 184.0f);
    EXPECT_EQ(g.CentreX, 190);
    EXPECT_EQ(g.CentreY, 190);
    EXPECT_EQ(g.Bitmap.size(), QSize(380, 380));
    EXPECT_EQ(p.Pixel(1, 378), Teal);
    EXPECT_EQ(g.Cursors[1]->Angle, 345.0f);
    EXPECT_EQ(g.Cursors[1]->Colour, clPurple);
    EXPECT_EQ(g.Cursors[2]->Angle, 15.0f);
    EXPECT_EQ(g.Cursors[2]->Colour, clLime);
    EXPECT_EQ(QPoint(g.Cursors[2]->CentreX, g.Cursors[2]->CentreY), QPoint(190, 190));

    // A 3D drawing mode set before InitView (the saved preference) stays.
    g.DrawMode3D = 1;
    g.InitView();
    EXPECT_EQ(g.DrawMode3D, 1);
}

TEST(GraphGrid, ZeroAtAndRotationSetTheScreenMapping) {
    TGraphAnt g;
    const std::pair<TZeroAt, int> zeros[] = {{cLeft, 180}, {cBottom, 90}, {cRight, 0}, {cTop, 270}};
    for (const auto& [zeroAt, angle] : zeros) {
        g.SetZeroAt(zeroAt);
        EXPECT_EQ(g.ZeroAt(), zeroAt);
        EXPECT_EQ(g.ZeroAngle, angle);
    }
    g.SetRotation(cClockwise);
    EXPECT_EQ(g.RotSign, 1);
    g.SetRotation(cCounterClockwise);
    EXPECT_EQ(g.RotSign, -1);
}

TEST(GraphGrid, SpokeLabelsFollowZeroAtAndRotation) {
    struct Case {
        TZeroAt zeroAt;
        TRotation rotation;
        const char *top, *left, *bottom, *right;
    };
    const Case cases[] = {
        {cTop, cCounterClockwise, "0", "90", "180", "270"},
        {cTop, cClockwise, "0", "270", "180", "90"},
        {cRight, cCounterClockwise, "90", "180", "270", "0"},
    };
    for (const Case& c : cases) {
        GraphPicture p;
        p.graph.SetZeroAt(c.zeroAt);
        p.graph.SetRotation(c.rotation);
        p.graph.InitView();
        const QFont font = p.graph.GridFont();
        const std::pair<const char*, QPoint> ends[] = {
            {c.top, {190, 6}}, {c.left, {6, 190}}, {c.bottom, {190, 374}}, {c.right, {374, 190}}};
        for (const auto& [expected, at] : ends) {
            int mismatch = 0;
            EXPECT_EQ(LabelAround(p.graph.Bitmap, at, font, Numbers(30, 360), &mismatch), expected)
                << "at " << at.x() << "," << at.y() << " zero " << c.zeroAt;
            EXPECT_EQ(mismatch, 0) << "at " << at.x() << "," << at.y() << " zero " << c.zeroAt;
        }
    }
}

TEST(GraphGrid, LevelLabelsRunAlongTheZeroSpoke) {
    GraphPicture p;
    p.graph.SetZeroAt(cRight);
    p.graph.InitView();
    const QFont font = p.graph.GridFont();
    // Rings every 5 dB at Round(i * 184 / 6): 31, 61, 92, ...; the innermost reads 25.
    const std::pair<QPoint, const char*> labels[] = {
        {{190 + 31, 190}, "25"}, {{190 + 92, 190}, "15"}, {{190 + 153, 190}, "5"}};
    for (const auto& [at, expected] : labels)
        EXPECT_EQ(LabelAround(p.graph.Bitmap, at, font, Numbers(5, 30)), expected);
}

TEST(GraphGrid, RingStepOutsideOneToThirtyDrawsNoRingsNorLevelLabels) {
    struct Case {
        int ringStep;
        size_t rings;
        bool levelLabels;
    };
    const Case cases[] = {{5, 6, true}, {0, 0, false}, {31, 0, false}};
    for (const Case& c : cases) {
        GraphPicture p;
        p.graph.RingStep = c.ringStep;
        p.graph.ClearView();
        p.graph.DrawPolarGrid(p.graph.BitmapCanvas());
        p.graph.Paint();
        // Between the 0 and 30 degree spokes only rings cross a ray.
        EXPECT_EQ(RunsAlongRay(p.graph.Bitmap, {190, 190}, 15, 8, 186, Silver).size(), c.rings)
            << "ring step " << c.ringStep;
        int white = 0;
        for (int y = 20; y < 185; ++y)
            for (int x = 182; x <= 198; ++x)
                white += p.Pixel(x, y).red() > 200; // text, not the silver spoke
        EXPECT_EQ(white > 0, c.levelLabels) << "ring step " << c.ringStep;
    }
}

TEST(GraphGrid, PrintGeometryWithOneDecibelAndFiveDegrees) {
    TGraphAnt g;
    // A page 2400 pixels wide: centre (1200, 1050), radius 900.
    g.SetPrintMode(true, false, 1, 5, 1, 2400);
    EXPECT_TRUE(g.PrintMode);
    EXPECT_EQ(g.CentreX, 1200);
    EXPECT_EQ(g.CentreY, 1050);
    EXPECT_FLOAT_EQ(g.Radius, 900.0f);

    QImage page(2400, 2100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    g.DrawPolarGrid(painter);
    painter.end();
    const QPoint centre(1200, 1050);
    const QColor black(Qt::black);

    // 30 rings, one every 30 pixels, seen on a ray between the 5 and 10 degree spokes.
    EXPECT_EQ(RunsAlongRay(page, centre, 7.5, 25, 903, black).size(), 30u);
    // Every fifth ring (5, 10, ... dB) is twice as thick: black pixels per
    // pixel of arc between the spokes.
    for (int i = 5; i <= 30; ++i) {
        const double r = 30.0 * i;
        int count = 0;
        for (int y = 1050; y < 1050 + 200; ++y)
            for (int x = 1200 + 120; x < 1200 + 905; ++x) {
                const double d = std::hypot(x - 1200.0, y - 1050.0);
                const double a = std::atan2(y - 1050.0, x - 1200.0) * 180 / std::numbers::pi;
                if (std::fabs(d - r) <= 3 && a >= 6 && a <= 9 && page.pixelColor(x, y) == black)
                    ++count;
            }
        const double thickness = count / (r * 3 * std::numbers::pi / 180);
        if (i % 5 == 0)
            EXPECT_NEAR(thickness, 2.0, 0.4) << "ring " << i;
        else
            EXPECT_NEAR(thickness, 1.0, 0.3) << "ring " << i;
    }

    // 36 spokes through the centre cross a circle between two rings 72 times;
    // the 12 crossings every 30 degrees are thick.
    const double t = 465;
    std::vector<double> widths;
    bool inRun = false;
    const double step = 0.01;
    for (double a = 0.5; a < 360.5; a += step) {
        const bool on = page.pixelColor(PolarPixel(centre, a, t)) == black;
        if (on && !inRun)
            widths.push_back(0);
        if (on)
            widths.back() += t * step * std::numbers::pi / 180;
        inRun = on;
    }
    ASSERT_EQ(widths.size(), 72u);
    int thick = 0;
    for (double w : widths)
        thick += w > 1.75;
    EXPECT_EQ(thick, 12);
}

TEST(GraphGrid, PrintModeOffRestoresScreenStepsButNotGeometry) {
    TGraphAnt g;
    g.SetPrintMode(true, false, 2, 10, 1, 4800);
    EXPECT_EQ(QPoint(g.CentreX, g.CentreY), QPoint(2400, 2100));
    EXPECT_FLOAT_EQ(g.Radius, 1800.0f);
    // The 3D view keeps its own radius.
    g.Radius = 7;
    g.SetPrintMode(true, true, 2, 10, 3, 4800);
    EXPECT_FLOAT_EQ(g.Radius, 7.0f);
    EXPECT_TRUE(g.ColourPrint);

    g.SetPrintMode(false, false, 1, 5, 1, 9999);
    EXPECT_FALSE(g.PrintMode);
    EXPECT_EQ(g.SpokeStep, 30);
    EXPECT_EQ(g.RingStep, 5);
    EXPECT_TRUE(g.ColourPrint);
    EXPECT_EQ(QPoint(g.CentreX, g.CentreY), QPoint(2400, 2100));
}

TEST(GraphGrid, PaintingCopiesTheImageAndFreeResourcesDropsIt) {
    GraphPicture p;
    p.graph.BitmapCanvas().fillRect(10, 10, 5, 5, Qt::red);
    p.graph.Paint();
    const QImage shown = p.graph.grab().toImage();
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(0, 0), Teal);

    p.graph.FreeResources();
    EXPECT_TRUE(p.graph.Bitmap.isNull());
    EXPECT_EQ(p.graph.Cursors[1], nullptr);
    EXPECT_EQ(p.graph.Cursors[2], nullptr);
}
