#include "WindowFixture.h"

#include "connect/Connect.h"
#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"
#include "platform/FileDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QPixmap>

#include <cmath>

namespace {

// The screen's scale factor this run was started with (1 when none).
double ScaleFactor() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    return value.isEmpty() ? 1.0 : value.toDouble();
}

// The red runs along one row of the picture, as (first column, length).
std::vector<std::pair<int, int>> RedRuns(const QImage& picture, int row) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, row) != ToQColor(clRed))
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

} // namespace

// Run at scale factors 1, 1.5 and 2: the graph's picture holds the screen's
// device pixels, its traces keep their width there, and the widget shows the
// picture pixel for pixel instead of stretching a small one.
TEST_F(WindowFixture, TheGraphDrawsAtTheScreensDevicePixels) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    TGraphAnt& graph = *w.GraphAnt1;
    const double ratio = ScaleFactor();
    ASSERT_DOUBLE_EQ(graph.devicePixelRatioF(), ratio);

    for (const QSize windowSize : {QSize(643, 490), QSize(1000, 800)}) {
        w.resize(windowSize);
        Fill(2, 1, -15.0f).Color = clRed;
        w.RedrawGraph();
        const QImage& picture = graph.Bitmap;
        EXPECT_EQ(picture.size(), graph.size() * ratio);
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);

        // The -15 dB circle crosses the rows through the centre half way out,
        // on both sides, as a line as wide as a one-pixel pen at this scale.
        const int row = static_cast<int>(std::lround(graph.CentreY * ratio));
        const double half = graph.Radius * 0.5 * ratio;
        const double centre = graph.CentreX * ratio;
        for (const double expected : {centre - half, centre + half}) {
            std::pair<int, int> widest{-1, 0};
            for (int y = row - 1; y <= row + 1; ++y)
                for (const auto& run : RedRuns(picture, y))
                    if (std::abs(run.first - expected) <= ratio + 1 && run.second > widest.second)
                        widest = run;
            EXPECT_GE(widest.second, std::floor(ratio)) << windowSize.width() << " at " << expected;
            EXPECT_LE(widest.second, std::ceil(ratio)) << windowSize.width() << " at " << expected;
        }

        const QImage shown = graph.grab().toImage().convertToFormat(picture.format());
        EXPECT_EQ(shown.size(), picture.size());
        EXPECT_TRUE(shown == picture) << "the widget shows the picture as drawn";
    }
}

TEST_F(WindowFixture, ASavedSvgPictureHasTheGraphsSizeOnAScaledScreen) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    Fill(2, 1, -6.0f);
    w.RedrawGraph();
    QTemporaryDir out;
    const QString name = QDir(out.path()).filePath(QStringLiteral("graph.svg"));
    SetFileDialogHook([&](FileDialogRequest&) { return name; });
    w.Mnu_SavePicture->trigger();
    SetFileDialogHook({});
    QFile svg(name);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 380 380\""));
}
