#include "GraphPicture.h"

#include "graph/CartesianFrame.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

struct Levels {
    explicit Levels(float level) { std::fill(std::begin(data), std::end(data), level); }
    float data[360];
};

struct CartesianPicture : GraphPicture {
    CartesianPicture() {
        graph.ClearView();
        graph.DrawCartesianAxes(graph.BitmapCanvas());
    }
    void Draw(const float* samples, TColor colour) {
        graph.DrawCartesianPattern(graph.BitmapCanvas(), samples, colour);
    }
    // Whether a pixel of white text (smoothed towards the teal) lies in the
    // rectangle: teal has no red.
    bool AnyText(const QRect& box) const {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (Pixel(x, y).red() > 100)
                    return true;
        return false;
    }
    // The box of a label drawn with its top-left corner at (x, y).
    QRect LabelBox(int x, int y, const QString& text) const {
        QFont font(QStringLiteral("Small Font"));
        font.setPointSize(6);
        const QFontMetrics metrics(font);
        return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
    }
};

} // namespace

TEST(GraphCartesian, ChartOfTheScreenControl) {
    const CartesianFrame f = CartesianFrameOf(190, 190, 380, 10);
    EXPECT_EQ(f.left, 10);
    EXPECT_EQ(f.right, 370);
    EXPECT_EQ(f.top, 80);
    EXPECT_EQ(f.bottom, 295);
    EXPECT_EQ(f.middle, 190);
}

TEST(GraphCartesian, LevelAgainstAngle) {
    CartesianPicture pic;
    // -30 dB everywhere but a 0 dB sample at 0 degrees.
    Levels pattern(-30);
    pattern.data[0] = 0;
    pic.Draw(pattern.data, clRed);
    const QColor red(Qt::red);
    EXPECT_EQ(pic.Pixel(190, 80), red) << "the 0 degree sample at the middle, 0 dB at the top";
    EXPECT_EQ(pic.Pixel(100, 295), red) << "-30 dB on the horizontal axis";
    EXPECT_EQ(pic.Pixel(11, 295), red) << "-180 degrees at the left";
    EXPECT_TRUE(ColourNear(pic.graph.Bitmap, QPoint(190, 200), red)) << "the rise to 0 dB";
    EXPECT_EQ(pic.Pixel(300, 200), ToQColor(clTeal));
}

TEST(GraphCartesian, AxesTicksAndLabels) {
    CartesianPicture pic;
    const QColor silver = ToQColor(clSilver);
    EXPECT_EQ(pic.Pixel(250, 295), silver) << "horizontal axis";
    EXPECT_EQ(pic.Pixel(190, 150), silver) << "vertical axis";
    EXPECT_EQ(pic.Pixel(40, 293), silver) << "angle tick at -150";
    EXPECT_EQ(pic.Pixel(188, 85), silver) << "level tick of 0 dB";
    // Angle labels -180 at x = 10 and 180 at x = 370, 10 pixels under the axis.
    const QFontMetrics metrics = [] {
        QFont font(QStringLiteral("Small Font"));
        font.setPointSize(6);
        return QFontMetrics(font);
    }();
    for (int label : {-180, -90, 0, 180}) {
        const QString text = QString::number(label);
        const int x = 10 + (label + 180);
        EXPECT_TRUE(pic.AnyText(pic.LabelBox(x - metrics.horizontalAdvance(text) / 2, 305, text)))
            << label;
    }
    // Level labels -25 to 0 every 35 pixels up, the 0 at y = 85; none at -30.
    for (int label = -25, y = 260; label <= 0; label += 5, y -= 35)
        EXPECT_TRUE(
            pic.AnyText(pic.LabelBox(195, y - metrics.height() / 2, QString::number(label))))
            << label;
    EXPECT_FALSE(pic.AnyText(QRect(196, 287, 20, 6))) << "no -30 label";
    EXPECT_FALSE(pic.AnyText(QRect(193, 40, 30, 38))) << "nothing above the top";
}

TEST(GraphCartesian, WildLevelsStayOnTheChartOrBeyondIt) {
    CartesianPicture pic;
    Levels wild(-15);
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    for (int i = 0; i < 5; ++i)
        wild.data[90 + 20 * i] = values[i];
    pic.Draw(wild.data, clYellow);
    const QColor yellow(Qt::yellow);
    // A NaN sample (at 90 degrees, x = 280) reads as the bottom of the scale.
    EXPECT_EQ(pic.Pixel(280, 295), yellow);
    // Elsewhere the curve is at -15 dB, half way up.
    EXPECT_EQ(pic.Pixel(100, 188), yellow);
}

TEST(GraphCartesian, PrintedInBlackOnThePageChart) {
    GraphPicture pic;
    const int page = 960;
    QImage paper(page, 900, QImage::Format_RGB32);
    paper.fill(Qt::white);
    pic.graph.SetPrintMode(true, false, 5, 30, 4, page);
    // Chart 3016 / 4800 of the page wide, about the print centre (480, 420):
    // the curve's margin 12 gives left 191, right 769; top 199, bottom 636.
    const Levels bottom(-30);
    {
        QPainter canvas(&paper);
        pic.graph.DrawCartesianAxes(canvas);
        pic.graph.DrawCartesianPattern(canvas, bottom.data, clRed);
    }
    // The curve starts a pixel left of the axis (margin 12 against 13).
    EXPECT_EQ(paper.pixelColor(191, 636), QColor(Qt::black));
    bool red = false;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            red = red || paper.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_FALSE(red) << "without colour printing the trace is black";
    EXPECT_EQ(paper.pixelColor(480, 300), QColor(Qt::black)) << "vertical axis at the middle";
    EXPECT_EQ(paper.pixelColor(300, 400), QColor(Qt::white));
    EXPECT_EQ(CartesianFrameOf(480, 420, 603, 12).left, 191);
}
