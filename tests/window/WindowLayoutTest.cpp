/*
 * Tests how the main window lays itself out when resized and how it remembers where it was.
 * GrowLayout, PlacementText, ParsePlacement and FitPlacement are first checked on their own with
 * worked sizes. The fixture tests then build the real window, resize it, and check that the graph,
 * its scroll bars and the panels land where those functions say. The profile tests depend on the
 * fixture pointing the profile folder at a fresh temporary directory: window.reset() makes the
 * window store its place, and the next Window() call reads it back.
 */
#include "WindowFixture.h"

#include "graph/Tkwgant.h"
#include "main/GrownLayout.h"
#include "main/WindowPlacement.h"
#include "settings/Config.h"
#include "settings/IniFile.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QScrollBar>

#include <optional>

namespace {

// Right edge in the parent's coordinates. For example, x 500 and width 120 give 620.
int Right(const QWidget* w) {
    return w->x() + w->width();
}

} // namespace

// The graph grows by the smaller of the extra width and the extra height, and the panels shift by
// the whole extra width. At 1000x800 the extras are 357 and 310, so the graph is 380+310 = 690 and
// the shift is 357. Negative extras count as zero.
TEST(GrownLayout, TheGraphTakesTheSmallerExtraAndThePanelsFollowTheRightEdge) {
    const QSize designed(643, 490);
    const struct {
        QSize window;
        int graph, shift;
    } cases[] = {
        {{643, 490}, 380, 0},    // as designed: nothing moves
        {{900, 490}, 380, 257},  // wider only: the panels move, the graph cannot grow
        {{643, 800}, 380, 0},    // taller only
        {{1000, 800}, 690, 357}, // both: the graph grows by the smaller extra (310)
        {{600, 400}, 380, 0},    // below the minimum (never shown): as designed
    };
    for (const auto& c : cases) {
        const TGrownLayout grown = GrowLayout(designed, c.window, 380);
        EXPECT_EQ(grown.GraphSize, c.graph) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(grown.PanelShift, c.shift) << c.window.width() << "x" << c.window.height();
    }
}

// The text is x,y,w,h with an optional ",maximized". A wrong field count, a non-number, a width or
// height that is not positive, or an unknown word gives no value.
TEST(WindowPlacement, TextGoesBothWaysAndDamagedTextIsRefused) {
    const TWindowPlacement placement{QRect(-20, 40, 1000, 700), true};
    EXPECT_EQ(PlacementText(placement), "-20,40,1000,700,maximized");
    const std::optional<TWindowPlacement> back = ParsePlacement(PlacementText(placement));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Geometry, placement.Geometry);
    EXPECT_TRUE(back->Maximized);
    EXPECT_FALSE(ParsePlacement("10,20,800,600")->Maximized);
    for (const char* damaged : {"", "10,20,800", "10,20,800,600,big", "a,20,800,600", "10,20,0,600",
                                "10,20,800,-5", "10,20,800,600,maximized,1"})
        EXPECT_FALSE(ParsePlacement(QString::fromLatin1(damaged))) << damaged;
}

// The last case pulls the rectangle back until its far corner meets the screen's: 1280-800 = 480
// and 1024-600 = 424.
TEST(WindowPlacement, AStoredPlaceIsFittedIntoTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize minimum(643, 490);
    // A place on the screen stays as it is.
    EXPECT_EQ(FitPlacement(QRect(100, 50, 900, 700), minimum, screen), QRect(100, 50, 900, 700));
    // Smaller than the designed size: the designed size.
    EXPECT_EQ(FitPlacement(QRect(0, 0, 300, 200), minimum, screen).size(), minimum);
    // Larger than the screen: the screen.
    EXPECT_EQ(FitPlacement(QRect(0, 0, 3000, 2000), minimum, screen), screen);
    // On a screen that is gone: brought back within this one.
    EXPECT_EQ(FitPlacement(QRect(2500, 1500, 800, 600), minimum, screen),
              QRect(480, 424, 800, 600));
}

TEST_F(WindowFixture, TheDesignedSizeIsTheSmallestAndALargerWindowGrowsTheGraph) {
    SetScreenPixelsPerInch(96);
    TFrm_Main& w = Window();
    EXPECT_EQ(w.minimumSize(), QSize(643, 490));
    EXPECT_GT(w.maximumWidth(), 2000);
    const QRect designedDaq = w.Pan_Daq->geometry();
    const QRect designedFiles = w.GrpDataFiles->geometry();

    w.resize(1000, 800);
    // The scroll bars sit inside the 690 square, so each keeps 16 pixels and leaves 674 for the
    // other.
    EXPECT_EQ(w.GraphAnt1->geometry(), QRect(0, 0, 690, 690));
    EXPECT_EQ(w.GraphAnt1->Bitmap.size(), QSize(690, 690));
    EXPECT_EQ(w.GraphAnt1->CentreX, 345);
    EXPECT_EQ(w.GraphAnt1->Radius, 339.0f);
    EXPECT_EQ(w.ScrV_Graph->geometry(), QRect(674, 0, 16, 674));
    EXPECT_EQ(w.ScrH_Graph->geometry(), QRect(0, 674, 674, 16));
    // The panels keep their size and their distance from the right edge.
    EXPECT_EQ(w.Pan_Daq->geometry(), designedDaq.translated(357, 0));
    EXPECT_EQ(w.GrpDataFiles->geometry(), designedFiles.translated(357, 0));
    // The gap to the right edge matches the gap in the 643-wide design.
    EXPECT_EQ(w.width() - Right(w.Pan_Daq), 643 - (designedDaq.x() + designedDaq.width()));

    // Back at the designed size every control is where it was designed.
    w.resize(643, 490);
    EXPECT_EQ(w.GraphAnt1->geometry(), QRect(0, 0, 380, 380));
    EXPECT_EQ(w.GraphAnt1->Bitmap.size(), QSize(380, 380));
    EXPECT_EQ(w.Pan_Daq->geometry(), designedDaq);
    EXPECT_EQ(w.GrpDataFiles->geometry(), designedFiles);
    EXPECT_EQ(w.ScrV_Graph->geometry(), QRect(364, 0, 16, 364));
}

TEST_F(WindowFixture, TheWindowsPlaceAndSizeAreKeptInTheProfile) {
    {
        TFrm_Main& w = Window();
        // Within the offscreen platform's 800 x 600 screen.
        w.setGeometry(30, 40, 700, 520);
        // Destroying the window is what writes its place to the profile, so this must happen
        // before the read below.
        window.reset();
    }
    const QString stored = TIniFile(QString::fromLatin1(IniFileName))
                               .ReadString(QString::fromLatin1(WindowSection),
                                           QString::fromLatin1(WindowPlacementKey), QString());
    // The text has no ",maximized" because the window was never maximized.
    EXPECT_EQ(stored, "30,40,700,520");

    TFrm_Main& again = Window();
    EXPECT_EQ(again.geometry(), QRect(30, 40, 700, 520));
    // Against 643x490 the extras are 57 and 30, so the graph grows by the smaller one, 30.
    EXPECT_EQ(again.GraphAnt1->width(), 380 + 30);
}

TEST_F(WindowFixture, AWindowLeftAsDesignedWritesNoPlace) {
    Window();
    // The expected result is that the key was never written, so the read returns its default.
    window.reset();
    EXPECT_EQ(TIniFile(QString::fromLatin1(IniFileName))
                  .ReadString(QString::fromLatin1(WindowSection),
                              QString::fromLatin1(WindowPlacementKey), QStringLiteral("none")),
              "none");
}

TEST_F(WindowFixture, AStoredPlaceSmallerThanDesignedOpensAtTheDesignedSize) {
    ASSERT_TRUE(TIniFile(QString::fromLatin1(IniFileName))
                    .WriteString(QString::fromLatin1(WindowSection),
                                 QString::fromLatin1(WindowPlacementKey),
                                 QStringLiteral("0,0,200,100")));
    TFrm_Main& w = Window();
    // FitPlacement raises the stored 200x100 to the designed minimum.
    EXPECT_EQ(w.size(), QSize(643, 490));
    EXPECT_EQ(w.GraphAnt1->geometry(), QRect(0, 0, 380, 380));
}

TEST_F(WindowFixture, FullScreenInputDataKeepsItsPlacesInALargeWindow) {
    TFrm_Main& w = Window();
    w.resize(1100, 900);
    w.Mnu_FullScreen->trigger();
    // In full screen the input panel takes a fixed place at the top left, whatever the window
    // size.
    EXPECT_EQ(w.Pan_Daq->geometry(), QRect(0, 0, 632, 380));
    w.resize(1200, 900);
    EXPECT_EQ(w.Pan_Daq->geometry(), QRect(0, 0, 632, 380)) << "a resize keeps full screen";
    w.Mnu_G2D->trigger();
    // Back in the 2D view at 1200x900 the extras are 557 and 410, so the graph grows by 410.
    EXPECT_EQ(w.GraphAnt1->width(), 380 + 410);
    EXPECT_EQ(Right(w.Pan_Daq), 1200 - 17);
}
