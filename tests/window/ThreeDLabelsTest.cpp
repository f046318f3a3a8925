/*
 * Checks that the 3D view writes a label at every labelled axis end. For two view angles it draws
 * only the labels on a white 380x380 picture, projects the ends of axes 150 long, and expects dark
 * pixels near each end pushed 6% further from the centre.
 */
#include "graph/AxisLabels3D.h"
#include "graph/Tkwgant.h"
#include "graph/ViewGeometry.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Counts pixels with a grey level below 80 in the square of side 2*reach+1 around at; valid()
// skips pixels outside the image.
int DarkAround(const QImage& image, QPointF at, int reach) {
    int n = 0;
    for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y)
        for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x)
            n += image.valid(x, y) && qGray(image.pixel(x, y)) < 80;
    return n;
}

} // namespace

// Each labelled axis end carries its text, wherever the view turns it.
TEST(AxisLabels3D, TheAxisEndsCarryTheirNamesAndTheHPlaneDirections) {
    TGraphAnt graph;
    graph.resize(380, 380);
    graph.InitView();
    for (const auto& [elevation, azimuth] : {std::pair{45.0f, 45.0f}, std::pair{20.0f, 130.0f}}) {
        graph.SetViewAngles(elevation, azimuth);
        QImage image(380, 380, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter canvas(&image);
            DrawAxisLabels3D(graph, canvas, 150);
        }
        const Point3 ends[5] = {{150, 0, 0}, {0, 0, 150}, {-150, 0, 0}, {0, 0, -150}, {0, 150, 0}};
        Point2 projected[5];
        graph.ProjectPoints(ends, projected, 4);
        for (const Point2& p : projected) {
            // The 1.06 factor moves the point 6% beyond the axis end, away from the centre.
            const QPointF at(graph.CentreX + p.x * 1.06, graph.CentreY + p.y * 1.06);
            EXPECT_GT(DarkAround(image, at, 8), 5) << elevation << " " << azimuth;
        }
    }
}
