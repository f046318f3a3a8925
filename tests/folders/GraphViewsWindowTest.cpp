/*
 * Drives the main window through the E/H, 3D and Cartesian views, with planes written straight
 * into the folder slots. The 3D tests rely on the drawing letting queued window events run: a
 * zero-delay timer set before RedrawGraph fires while the drawing is under way, so its lambda can
 * check the locked controls, try a second start, cancel or close. FillAntenna gives folder 1 (slot
 * 2) both planes the surface needs. DifferingPixels compares two pictures while leaving out the
 * corner where the directivity label is written.
 */
#include "../support/WaitUntil.h"
#include "FolderFixture.h"

#include "main/TabControl.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// A folder-1 antenna with both planes: a lobed E plane and a round H plane.
void FillAntenna(TFrm_Main& w) {
    TPlan& e = w.Slots[2]->Plans[1];
    TPlan& h = w.Slots[2]->Plans[2];
    for (TPlan* p : {&e, &h}) {
        p->Empty = false;
        p->Visible = true;
    }
    for (int i = 0; i < AngleCount; ++i) {
        // The level is 0 dB at angle 0, -15 at 90 and -30 at 180.
        e.Data[i] = static_cast<float>(-15 + 15 * std::cos(i * 3.14159265 / 180));
        h.Data[i] = -3.0f;
    }
    // Each MSL is its plane's peak: 0 dB for E at angle 0, and -3 for the flat H plane.
    e.MSL = 0;
    h.MSL = -3;
}

// Whether the picture equals another outside the directivity label's corner.
int DifferingPixels(const QImage& a, const QImage& b) {
    // The cancel test sets LastDirectivity to 4.2 after saving its picture, so the label corner
    // may differ even when the surface matches.
    const QRect label(0, 0, 110, 24);
    int n = 0;
    // b is read at a's coordinates, so it must be at least as large as a.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += !label.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST_F(FolderFixture, CancelStopsTheThreeDDrawingWithTheControlsLockedMeanwhile) {
    TFrm_Main& w = Window();
    FillAntenna(w);
    // This 2D picture is taken first so the cancelled 3D drawing has something to restore.
    w.RedrawGraph(); // the 2D picture the cancel brings back
    const QImage before = w.GraphAnt1->Bitmap.copy();
    w.GraphAnt1->LastDirectivity = 4.2f;
    w.ViewMode = 3;

    bool sawDrawing = false;
    // The timer can only fire if the drawing processes events; sawDrawing proves it ran before
    // RedrawGraph returned.
    QTimer::singleShot(0, &w, [&] {
        sawDrawing = true;
        EXPECT_TRUE(w.Drawing3D);
        EXPECT_TRUE(w.Btn_Cancel->isVisible());
        const QWidget* locked[] = {w.SBtn_Open,   w.Sbtn_Info,   w.SBtn_Save,      w.SBtn_Print,
                                   w.SBtn_2D,     w.SBtn_EH,     w.SBtn_Cartesian, w.Tab_Ant,
                                   w.SBtn_Att_mm, w.Sbtn_Att_pp, w.ScrH_Graph,     w.ScrV_Graph};
        for (const QWidget* control : locked)
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_View, w.Mnu_Options, w.Mnu_Help})
            EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
        EXPECT_TRUE(w.SBtn_3D->isEnabled()) << "its second start is what the drawing ignores";

        // A second start meanwhile is ignored: nothing is unlocked or hidden.
        w.RedrawGraph();
        // Both ways in, RedrawGraph and a direct Redraw3D, must be ignored while Drawing3D is set.
        w.Redraw3D(w.GraphAnt1->BitmapCanvas());
        EXPECT_FALSE(w.Tab_Ant->isEnabled());
        EXPECT_TRUE(w.Btn_Cancel->isVisible());

        QTest::mouseClick(w.Btn_Cancel, Qt::LeftButton);
        EXPECT_FALSE(w.Btn_Cancel->isVisible());
    });
    w.RedrawGraph();

    EXPECT_TRUE(sawDrawing);
    EXPECT_FALSE(w.Drawing3D);
    // Cancel3D must be cleared once the drawing stops, or the next 3D drawing would end at once.
    EXPECT_FALSE(w.GraphAnt1->Cancel3D);
    EXPECT_FLOAT_EQ(w.GraphAnt1->LastDirectivity, 4.2f) << "the previous directivity is shown";
    EXPECT_EQ(DifferingPixels(w.GraphAnt1->Bitmap, before), 0) << "the previous picture is back";
    EXPECT_FALSE(w.Btn_Cancel->isVisible());
    const QWidget* unlocked[] = {w.SBtn_Open, w.Tab_Ant, w.ScrV_Graph};
    for (const QWidget* control : unlocked)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(w.Mnu_File->menuAction()->isEnabled());
    // The fixture is not connected, so attenuation stays off even though the other controls come
    // back.
    EXPECT_FALSE(w.SBtn_Att_mm->isEnabled()) << "attenuation comes back only while connected";
}

TEST_F(FolderFixture, FinishedThreeDDrawingKeepsItsDirectivity) {
    TFrm_Main& w = Window();
    FillAntenna(w);
    w.ViewMode = 3;
    w.RedrawGraph();
    EXPECT_FALSE(w.Drawing3D);
    EXPECT_TRUE(std::isfinite(w.GraphAnt1->LastDirectivity));
    EXPECT_GT(w.GraphAnt1->LastDirectivity, 1.0f);
    EXPECT_FALSE(w.Btn_Cancel->isVisible());
    EXPECT_TRUE(w.Tab_Ant->isEnabled());
    // After a finished drawing, both scroll bars read 45.
    EXPECT_EQ(w.ScrV_Graph->value(), 45);
    EXPECT_EQ(w.ScrH_Graph->value(), 45);
}

TEST_F(FolderFixture, ThreeDViewOfAnAntennaWithoutHPlaneDrawsOnlyTheAxes) {
    TFrm_Main& w = Window();
    FillAntenna(w);
    // With the H plane empty, the surface has no data, so only the axes are drawn.
    w.Slots[2]->Plans[2].Empty = true;
    w.GraphAnt1->LastDirectivity = 4.2f;
    w.ViewMode = 3;
    bool sawDrawing = false;
    QTimer::singleShot(0, &w, [&] { sawDrawing = true; });
    w.RedrawGraph();
    EXPECT_FALSE(sawDrawing) << "the bare axes let no window message run";
    EXPECT_FALSE(w.Btn_Cancel->isVisible());
    EXPECT_TRUE(w.ScrH_Graph->isEnabled());
    int black = 0;
    int other = 0;
    // Within the 380 x 380 picture, only black axis pixels and the teal background may appear.
    for (int y = 0; y < 380; ++y) {
        for (int x = 0; x < 380; ++x) {
            const QColor c = Pixel(x, y);
            black += c == QColor(Qt::black);
            other += c != QColor(Qt::black) && c != ToQColor(clTeal);
        }
    }
    EXPECT_GT(black, 300);
    EXPECT_EQ(other, 0) << "no surface and no directivity label";
    EXPECT_FLOAT_EQ(w.GraphAnt1->LastDirectivity, 4.2f);
}

TEST_F(FolderFixture, ClosingDuringTheThreeDDrawingCancelsItThenCloses) {
    TFrm_Main& w = Window();
    FillAntenna(w);
    w.ViewMode = 3;
    // The close is requested mid-drawing; it is delayed until the drawing ends, which is why
    // WaitUntil is needed afterwards.
    QTimer::singleShot(0, &w, [&] { w.close(); });
    w.RedrawGraph();
    EXPECT_FALSE(w.Closed()) << "the picture and the antennas outlive the drawing";
    EXPECT_FALSE(w.GraphAnt1->Cancel3D);
    EXPECT_TRUE(WaitUntil([&] { return w.Closed(); }));
}

TEST_F(FolderFixture, EachViewDrawsAndFillsTheTableByItsRule) {
    TFrm_Main& w = Window();
    Fill(2, 1, -1);        // folder 1, E plane, shown
    Fill(2, 2, -2, false); // folder 1, H plane, hidden
    Fill(3, 1, -3);        // folder 2, E plane, shown
    struct Case {
        int viewMode;
        const char *h1, *e2;
        QPoint probe;  // a pixel the view's picture sets
        QColor colour; // invalid: anything but the background
    };
    const Case cases[] = {
        {2, "-2.0", "", QPoint(23, 11), QColor(255, 0, 255)},  // the E legend box
        {3, "-2.0", "", QPoint(190, 100), QColor()},           // the surface
        {4, "", "-3.0", QPoint(250, 295), ToQColor(clSilver)}, // the angle axis
    };
    for (const Case& c : cases) {
        w.ViewMode = c.viewMode;
        // The view is cleared and a redraw is forced in each case, so no case can pass on the
        // previous view's pixels.
        w.GraphAnt1->ClearView();
        w.RedrawNeeded = true;
        w.RedrawGraph();
        EXPECT_FALSE(w.RedrawNeeded);
        // E/H and 3D fill folder 1's hidden H cell and leave folder 2 blank; the Cartesian view
        // fills only the shown planes, including folder 2's E plane.
        EXPECT_EQ(Cell(1, 1, 1), "-1.0") << "view " << c.viewMode;
        EXPECT_EQ(Cell(1, 2, 1), c.h1) << "view " << c.viewMode;
        EXPECT_EQ(Cell(2, 1, 1), c.e2) << "view " << c.viewMode;
        const QColor drawn = Pixel(c.probe.x(), c.probe.y());
        if (c.colour.isValid())
            EXPECT_EQ(drawn, c.colour) << "view " << c.viewMode;
        else
            EXPECT_NE(drawn, ToQColor(clTeal)) << "view " << c.viewMode;
    }
}
