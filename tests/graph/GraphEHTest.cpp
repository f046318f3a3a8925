#include "GraphPicture.h"

#include "platform/Rounding.h"
#include "graph/EHScene.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

struct Levels {
    explicit Levels(float level) { std::fill(std::begin(data), std::end(data), level); }
    float data[360];
};

// The pixel where a point of the scene lands: projected, scaled by
// Radius / 333 and moved to the centre.
QPoint ScenePixel(const TGraphAnt& graph, Point3 p) {
    Point2 q;
    graph.ProjectPoints(&p, &q, 0);
    return QPoint(Round(q.x * graph.Radius / 333 + graph.CentreX),
                  Round(q.y * graph.Radius / 333 + graph.CentreY));
}

struct EHPicture : GraphPicture {
    void Draw(float elevation, float azimuth, const float* e, const float* h, bool eEmpty,
              bool hEmpty) {
        graph.SetViewAngles(elevation, azimuth);
        graph.DrawEHView(graph.BitmapCanvas(), e, h, eEmpty, hEmpty);
    }
};

} // namespace

TEST(GraphEH, ProjectionOfTheAxes) {
    Point3 axis[6];
    EHAxisPoints(1, axis);
    Point2 q[6];
    ProjectPoints(axis, q, 5, static_cast<float>(Radians(45)), static_cast<float>(Radians(45)));
    // +x: (cos a * 233, sin a sin e * 233) = (164.8, 116.5); +y straight down.
    EXPECT_NEAR(q[0].x, 164.76, 0.01);
    EXPECT_NEAR(q[0].y, 116.5, 0.01);
    EXPECT_NEAR(q[2].x, 0, 1e-4);
    EXPECT_NEAR(q[2].y, 164.76, 0.01);
    EXPECT_NEAR(q[4].x, 164.76, 0.01);
    EXPECT_NEAR(q[4].y, -116.5, 0.01);
}

TEST(GraphEH, ShadesAndOrderFollowTheViewingAngles) {
    struct Case {
        float elevation, azimuth;
        int e, h;
    };
    const Case cases[] = {{45, 45, 128, 180}, {0, 0, 255, 0}, {90, 45, 0, 255}, {90, 0, 0, 255}};
    for (const Case& c : cases) {
        TGraphAnt graph;
        graph.SetViewAngles(c.elevation, c.azimuth);
        const EHShades shades = EHPetalShades(graph.ViewVector, graph.Elevation);
        EXPECT_EQ(shades.e, c.e) << c.elevation << "/" << c.azimuth;
        EXPECT_EQ(shades.h, c.h) << c.elevation << "/" << c.azimuth;
    }
    const auto order = [](float azimuth, float elevation) {
        std::vector<std::pair<int, EHPetal>> steps;
        for (const EHStep& s : EHStepOrder(azimuth, elevation))
            steps.emplace_back(s.axisPoint, s.petal);
        return steps;
    };
    using V = std::vector<std::pair<int, EHPetal>>;
    EXPECT_EQ(order(45, 45), (V{{2, PetalE1}, {4, PetalH1}, {3, PetalE2}, {5, PetalH2}}));
    EXPECT_EQ(order(45, 90), (V{{2, PetalE1}, {5, PetalH2}, {3, PetalE2}, {4, PetalH1}}));
    EXPECT_EQ(order(90, 45), (V{{2, PetalE1}, {5, PetalH2}, {3, PetalE2}, {4, PetalH1}}));
    EXPECT_EQ(order(135, 135), (V{{4, PetalH1}, {2, PetalE1}, {5, PetalH2}, {3, PetalE2}}));
}

TEST(GraphEH, PetalsInTheirShadesAndTheLegend) {
    const Levels full(0);
    struct Case {
        float elevation, azimuth;
        bool eShown;
        Point3 where; // a point inside the shown petal, off every axis
        QColor colour;
    };
    const Case cases[] = {
        {45, 45, true, {12, 200, 0}, QColor(128, 0, 128)},  // E1 below the centre
        {45, 45, false, {100, 0, 200}, QColor(0, 180, 0)},  // H1 right of it
        {0, 0, true, {12, 200, 0}, QColor(255, 0, 255)},    // E faces the viewer
        {90, 45, false, {200, 0, -100}, QColor(0, 255, 0)}, // H2 seen from above
    };
    for (const Case& c : cases) {
        EHPicture pic;
        // The other plane is empty: its petals shrink to the centre.
        pic.Draw(c.elevation, c.azimuth, full.data, full.data, !c.eShown, c.eShown);
        const QPoint p = ScenePixel(pic.graph, c.where);
        EXPECT_EQ(pic.Pixel(p), c.colour) << c.elevation << "/" << c.azimuth << " " << c.eShown;
        // Where the empty H plane's petal would lie there is only background.
        if (c.elevation == 45 && c.eShown) {
            EXPECT_EQ(pic.Pixel(ScenePixel(pic.graph, {100, 0, 200})), ToQColor(clTeal));
        }
        // Legend boxes in fuchsia and lime.
        EXPECT_EQ(pic.Pixel(23, 11), QColor(255, 0, 255));
        EXPECT_EQ(pic.Pixel(23, 26), QColor(0, 255, 0));
    }
}

TEST(GraphEH, WildLevelsDrawWithoutHarm) {
    // NaN, infinities and huge levels round the +x direction of a -10 dB E cut.
    Levels wild(-10);
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    for (int i = -5; i < 5; ++i)
        wild.data[(i + 360) % 360] = values[(i + 5) % 5];
    EHPicture pic;
    pic.Draw(45, 45, wild.data, wild.data, false, true);
    // The petal away from them is drawn as usual.
    EXPECT_EQ(pic.Pixel(190, 250), QColor(128, 0, 128));
}

TEST(GraphEH, PrintedOnTheGivenCanvasAtThePageScale) {
    GraphPicture pic;
    const int page = 960;
    QImage paper(page, page, QImage::Format_RGB32);
    paper.fill(Qt::white);
    const QImage screenBefore = pic.graph.Bitmap.copy();
    pic.graph.SetPrintMode(true, true, 5, 30, 2, page);
    const Levels full(0);
    {
        QPainter canvas(&paper);
        pic.graph.DrawEHView(canvas, full.data, full.data, false, true);
    }
    EXPECT_EQ(pic.graph.Bitmap, screenBefore) << "printing leaves the screen picture alone";
    // The E1 petal below the print centre, the legend box at 20t..27t with
    // t = 960 / 4800 * 6.5 = 1.3.
    const QPoint centre(pic.graph.CentreX, pic.graph.CentreY);
    EXPECT_EQ(centre, QPoint(480, 420));
    EXPECT_EQ(paper.pixelColor(centre.x() + 3, centre.y() + 60), QColor(128, 0, 128));
    EXPECT_EQ(paper.pixelColor(30, 14), QColor(255, 0, 255));
    EXPECT_EQ(paper.pixelColor(36, 14), QColor(Qt::white));
    // The +y axis reaches 233 * 960 / 380 = 589 units, 416 pixels down:
    // past the petal's 255.
    EXPECT_EQ(paper.pixelColor(centre.x(), centre.y() + 350), QColor(Qt::black));
}
