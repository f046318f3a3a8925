/*
 * Tests the polar graph's two cursors, held at Cursors[1] and Cursors[2]. The checks cover hit
 * testing of a click angle against both cursors, their start positions and colours, the extra
 * width of a selected cursor, and the one-pixel black frame of the Kwlabel value label.
 */
#include "GraphPicture.h"

#include "graph/Tkwlabel.h"

#include <gtest/gtest.h>

TEST(GraphCursor, HitTakesTheNearerCursorWithinThreeDegrees) {
    struct Case {
        float cursor1, cursor2, click;
        int hit;
    };
    // A hit of 0 means neither cursor lies within three degrees of the click.
    const Case cases[] = {
        {345, 15, 348, 1},                  // d1 = 3
        {345, 15, 350, 0},                  // d1 = 5; d2 = 335, no wrap at 360
        {345, 15, 12, 2},  {10, 16, 13, 2}, // a tie goes to cursor 2
        {359, 180, 1, 0},                   // 359 and 1 do not meet
    };
    // One graph serves every case; each case sets both angles, so no state leaks between cases.
    TGraphAnt g;
    for (const Case& c : cases) {
        g.Cursors[1]->SetAngle(c.cursor1);
        g.Cursors[2]->SetAngle(c.cursor2);
        EXPECT_EQ(g.HitCursor(c.click), c.hit)
            << c.cursor1 << "/" << c.cursor2 << " at " << c.click;
    }
}

TEST(GraphCursor, StartCursorsLieFifteenDegreesEitherSideOfTheTop) {
    GraphPicture p;
    p.graph.DrawCursor(1);
    p.graph.DrawCursor(2);
    p.graph.Paint();
    // Cursor 1 at 345 is at screen angle 285, cursor 2 at 15 at screen angle 255.
    const TCursor& c1 = *p.graph.Cursors[1];
    const TCursor& c2 = *p.graph.Cursors[2];
    // With zero at 270 and a counterclockwise sign of -1, 270 - 345 wraps to 285 and 270 - 15
    // gives 255. The ends lie on the 184-pixel radius.
    EXPECT_EQ(QPoint(c1.EndX, c1.EndY), PolarPixel({190, 190}, 285, 184));
    EXPECT_EQ(QPoint(c2.EndX, c2.EndY), PolarPixel({190, 190}, 255, 184));
    EXPECT_GT(c1.EndX, 190);
    EXPECT_LT(c2.EndX, 190);
    EXPECT_TRUE(ColourNear(p.graph.Bitmap, PolarPixel({190, 190}, 285, 100), ToQColor(clPurple)));
    EXPECT_TRUE(ColourNear(p.graph.Bitmap, PolarPixel({190, 190}, 255, 100), ToQColor(clLime)));
}

TEST(GraphCursor, DraggedCursorIsTwoPixelsWide) {
    for (const bool selected : {false, true}) {
        GraphPicture p;
        // Clearing the grid leaves only the cursor line's pixels to count.
        p.graph.ClearView();
        p.graph.Cursors[1]->Selected = selected;
        p.graph.DrawCursor(1);
        p.graph.Paint();
        int purple = 0;
        // Cursor 1 at screen angle 285 crosses this row, 100 pixels above the centre, near x = 190
        // + 100 * tan 15 degrees, about 217.
        const int row = 190 - 100;
        for (int x = 190; x < 260; ++x)
            purple += p.Pixel(x, row) == ToQColor(clPurple);
        EXPECT_EQ(purple, selected ? 2 : 1);
    }
}

TEST(GraphCursor, ValueLabelHasAOnePixelBlackFrame) {
    Kwlabel label;
    label.resize(43, 17);
    label.setText(QStringLiteral("12.5"));
    const QImage image = label.grab().toImage();
    ASSERT_EQ(image.size(), QSize(43, 17));
    const QColor black(Qt::black);
    for (int x = 0; x < 43; ++x) {
        EXPECT_EQ(image.pixelColor(x, 0), black) << x;
        EXPECT_EQ(image.pixelColor(x, 16), black) << x;
    }
    for (int y = 0; y < 17; ++y) {
        EXPECT_EQ(image.pixelColor(0, y), black) << y;
        EXPECT_EQ(image.pixelColor(42, y), black) << y;
    }
    // Pixels just inside the corners are not black, so the frame is exactly one pixel wide.
    EXPECT_NE(image.pixelColor(1, 1), black);
    EXPECT_NE(image.pixelColor(41, 15), black);
}
