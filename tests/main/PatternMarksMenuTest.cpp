/*
 * Tests the View menu's pattern-marks check item. It starts unchecked, redraws the graph with
 * marks as soon as it is triggered, and writes its state to the profile file so that a freshly
 * built window reads the choice back. ShowLobe fills slot 2's plane 1 with a marked lobe in red.
 * RedPixels counts red in the first graph's bitmap, so a larger count after triggering shows the
 * marks were drawn. StoredChoice reads the PREFERENCES key. The second test checks the caption at
 * every language offset.
 */
#include "../support/CountColour.h"
#include "../support/MarkedLobe.h"
#include "MainWindowFixture.h"

#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"
#include "platform/Textes.h"
#include "settings/Config.h"
#include "settings/IniFile.h"

#include <QAction>
#include <QMenu>

namespace {

// A lobe at 0 in folder 1's E plane, in red.
void ShowLobe(TFrm_Main& w) {
    TAntenna& antenna = *w.Slots[2];
    antenna.Empty = false;
    antenna.Plans[1] = MarkedLobe(0);
    antenna.Plans[1].Color = clRed;
}

// Only exact red is counted, so the test compares counts taken before and after the item is
// triggered rather than absolute numbers.
int RedPixels(const TFrm_Main& w) {
    return CountColour(w.GraphAnt1->Bitmap, ToQColor(clRed));
}

// The "(none)" default tells a key that was never written apart from the "Shown" and "Hidden"
// values the item writes.
QString StoredChoice() {
    return TIniFile(QString::fromLatin1(IniFileName))
        .ReadString(QStringLiteral("PREFERENCES"), QString::fromLatin1(PatternMarksKey),
                    QStringLiteral("(none)"));
}

} // namespace

// View > Pattern Marks: off at first, a check item that draws the marks at
// once and is kept in the profile file for the next start.
TEST_F(MainWindowFixture, PatternMarksAreAViewChoiceKeptInTheProfile) {
    TFrm_Main& w = Window();
    QAction* item = w.Mnu_PatternMarks;
    EXPECT_EQ(item->objectName(), "Mnu_PatternMarks");
    EXPECT_TRUE(w.Mnu_View->actions().contains(item));
    EXPECT_EQ(item->text(), Text(500));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(w.GraphAnt1->PatternMarksShown);
    EXPECT_EQ(StoredChoice(), "(none)");

    ShowLobe(w);
    w.RedrawGraph();
    // This is the baseline with the trace alone; the marks must add more than 50 red pixels on top
    // of it.
    const int traceOnly = RedPixels(w);
    item->trigger();
    EXPECT_TRUE(w.GraphAnt1->PatternMarksShown);
    EXPECT_GT(RedPixels(w), traceOnly + 50) << "the marks are drawn at once";
    EXPECT_EQ(StoredChoice(), "Shown");

    // Destroying the window makes the next Window() build a new one, which reads the choice back
    // from the profile file.
    window.reset();
    EXPECT_TRUE(Window().Mnu_PatternMarks->isChecked()) << "kept for the next start";
    EXPECT_TRUE(Window().GraphAnt1->PatternMarksShown);
    Window().Mnu_PatternMarks->trigger();
    EXPECT_FALSE(Window().GraphAnt1->PatternMarksShown);
    EXPECT_EQ(StoredChoice(), "Hidden");
    window.reset();
    EXPECT_FALSE(Window().Mnu_PatternMarks->isChecked());
}

TEST_F(MainWindowFixture, PatternMarksItemInEveryLanguage) {
    TFrm_Main& w = Window();
    // Offsets 0 to 4000 in steps of 1000 cover five languages, and each caption must keep an
    // ampersand for its accelerator.
    for (int offset = 0; offset <= 4000; offset += 1000) {
        LanguageOffset = offset;
        w.RefreshMenuCaptions(offset);
        EXPECT_EQ(w.Mnu_PatternMarks->text(), Text(500)) << offset;
        EXPECT_TRUE(w.Mnu_PatternMarks->text().contains('&')) << offset;
    }
    // The offset is reset so that later tests run in the first language.
    LanguageOffset = 0;
}
