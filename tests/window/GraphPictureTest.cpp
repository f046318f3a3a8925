/*
 * Tests the graph's legend, its View > Legend switch, Copy Graph, Save Picture and the 3D drag.
 * The two plain tests feed LegendLines and LegendCorner directly. The window tests draw through
 * the fixture's window and read pixels of GraphAnt1's Bitmap. The fixture's file dialog hook
 * stands in for the user's answer, and its asked list records the messages shown.
 */
#include "WindowFixture.h"

#include "connect/Connect.h"
#include "graph/GraphColors.h"
#include "graph/GraphLegend.h"
#include "graph/Tkwgant.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>

namespace {

// QRect's right() and bottom() are the last column and row, so both bounds are inclusive; kind
// adds 1 for each matching pixel.
int CountOf(const QImage& image, const QRect& area, bool (*kind)(const QColor&)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += kind(image.pixelColor(x, y));
    return n;
}

// Strong red only: (255,0,0) counts, but (220,80,80) fails on green.
bool Red(const QColor& c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool Light(const QColor& c) {
    return qGray(c.rgb()) > 200;
}

// An unopenable file gives an empty array, so a missing output fails the comparison instead of
// stopping the test.
QByteArray Head(const QString& fileName, int bytes) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

} // namespace

// Only shown, non-empty planes get a line, in slot order: slot 6's hidden plane 4 gets none. Slot
// 2 has EHPlanes, so its plane 2 reads "H"; slot 6 keeps the number "3".
TEST(GraphLegend, LinesNameTheFileAndThePlaneOfEveryShownTrace) {
    OneBasedArray<TAntenna, SlotCount> records;
    OneBasedArray<TAntenna*, SlotCount> antennas;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        records[slot].Reset(nullptr, QStringLiteral("/data/Anten%1.ant").arg(slot - 1), slot);
        antennas[slot] = &records[slot];
    }
    const auto show = [&](int slot, int plane, TColor colour) {
        TPlan& p = records[slot].Plans[plane];
        p.Empty = false;
        p.Visible = true;
        p.Color = colour;
    };
    records[2].EHPlanes = true;
    show(2, 2, clBlue);
    show(1, 1, clWhite);
    show(6, 3, clYellow);
    records[6].Plans[4].Empty = false; // holds a pattern but hidden
    const std::vector<TLegendLine> lines = LegendLines(antennas);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, Text(156));
    EXPECT_EQ(lines[1].Text, "Anten1.ant H");
    EXPECT_EQ(lines[1].Colour, clBlue);
    EXPECT_EQ(lines[2].Text, "Anten5.ant 3");
}

// Each 50x30 corner counts the points inside it: top left 1, top right 1, bottom left 2 ((10,190)
// and (12,185)), bottom right 0, which wins.
TEST(GraphLegend, TheCornerCoveringTheFewestTracePointsIsChosen) {
    const QRect area(0, 0, 200, 200);
    const QSize box(50, 30);
    EXPECT_EQ(LegendCorner(area, box, {}), QRect(0, 0, 50, 30)) << "top left on a tie";
    const std::vector<QPointF> traces = {{10, 10}, {190, 10}, {10, 190}, {12, 185}};
    EXPECT_EQ(LegendCorner(area, box, traces), QRect(150, 170, 50, 30));
}

TEST_F(WindowFixture, TheLegendNamesTheTracesAndViewLegendHidesIt) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    EXPECT_TRUE(w.Mnu_Legend->isChecked());
    Fill(2, 1, -10.0f).Color = clRed;
    // The legend stands in a corner free of the trace: the polar view's top
    // left, the Cartesian chart's top left above the -10 dB line.
    const struct {
        QAction* view;
        QRect corner;
    } views[] = {{w.Mnu_G2D, QRect(0, 0, 120, 40)}, {w.Mnu_Cartesian, QRect(0, 60, 120, 60)}};
    // In each view the corner holds red (the swatch) and light pixels (the text). Hiding the
    // legend must leave no red there, so the trace itself avoids the corner. The second trigger
    // shows the legend again for the next view.
    for (const auto& v : views) {
        v.view->trigger();
        w.RedrawGraph();
        const QImage& shown = w.GraphAnt1->Bitmap;
        EXPECT_GT(CountOf(shown, v.corner, Red), 10) << "the swatch";
        EXPECT_GT(CountOf(shown, v.corner, Light), 10) << "its text";

        w.Mnu_Legend->trigger();
        EXPECT_EQ(CountOf(w.GraphAnt1->Bitmap, v.corner, Red), 0);
        w.Mnu_Legend->trigger();
    }
}

TEST_F(WindowFixture, CopyGraphPutsTheShownViewOnTheClipboardAsImageAndSvg) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    Fill(2, 1, -6.0f);
    w.RedrawGraph();
    const QImage shown = w.GraphAnt1->Bitmap.copy();
    w.Mnu_CopyGraph->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // The clipboard image may come back in another pixel format, so it is converted before the
    // exact comparison.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(shown.format()), shown);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_EQ(w.GraphAnt1->Bitmap, shown) << "the view is shown again as it was";
}

TEST_F(WindowFixture, SavePictureWritesPngSvgAndPdfAndTellsAFailure) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    Fill(2, 1, -6.0f);
    w.RedrawGraph();
    QTemporaryDir out;
    const struct {
        QString answer;
        int filter;
        QString written;
        QByteArray head;
    } cases[] = {
        {QStringLiteral("a.png"), 0, QStringLiteral("a.png"), QByteArray("\x89PNG")},
        {QStringLiteral("b.svg"), 0, QStringLiteral("b.svg"), QByteArray("<?xml")},
        {QStringLiteral("c"), 2, QStringLiteral("c.pdf"), QByteArray("%PDF")},
    };
    // The hook answers with a name and a filter index. "c" with filter 2 becomes c.pdf, and each
    // file is told apart by its first bytes.
    for (const auto& c : cases) {
        // The hook captures c by reference; it runs only inside trigger() within this iteration.
        SetFileDialogHook([&](FileDialogRequest& request) {
            request.filterIndex = c.filter;
            return QDir(out.path()).filePath(c.answer);
        });
        w.Mnu_SavePicture->trigger();
        EXPECT_EQ(Head(QDir(out.path()).filePath(c.written), c.head.size()), c.head)
            << c.written.toStdString();
    }
    const QImage png(QDir(out.path()).filePath(QStringLiteral("a.png")));
    EXPECT_EQ(png.size(), QSize(380, 380));
    // No message for any of the three saves.
    EXPECT_TRUE(asked.empty());

    // The folder "missing" does not exist, so the write fails and exactly one message naming the
    // path is expected.
    const QString nowhere = QDir(out.path()).filePath(QStringLiteral("missing/d.png"));
    SetFileDialogHook([&](FileDialogRequest&) { return nowhere; });
    w.Mnu_SavePicture->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Text(646).arg(nowhere));
    // Cleared so that the hook, which refers to local variables, is not called after the test.
    SetFileDialogHook({});
}

TEST_F(WindowFixture, ADragTurnsTheThreeDViewAndMovesTheScrollBars) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    Fill(2, 1, -3.0f);
    Fill(2, 2, -3.0f);
    w.Mnu_G3D->trigger();
    const int elevation = w.ScrV_Graph->value();
    const int azimuth = w.ScrH_Graph->value();
    // 380 pixels turn the view by 180 degrees.
    w.GraphAnt1MouseDown(Qt::LeftButton, 100, 100);
    w.GraphAnt1MouseMove(195, 81);
    EXPECT_EQ(w.ScrH_Graph->value(), azimuth + 45);
    EXPECT_EQ(w.ScrV_Graph->value(), elevation - 9);
    EXPECT_EQ(w.GraphAnt1->Azimuth, float(azimuth + 45));
    EXPECT_EQ(w.GraphAnt1->Elevation, float(elevation - 9));
    w.GraphAnt1MouseUp();
    EXPECT_FALSE(w.Drawing3D);
    // Far beyond the bar's range: held at its end.
    w.GraphAnt1MouseDown(Qt::LeftButton, 0, 0);
    w.GraphAnt1MouseMove(2000, 0);
    EXPECT_EQ(w.ScrH_Graph->value(), w.ScrH_Graph->maximum());
    w.GraphAnt1MouseUp();
}
