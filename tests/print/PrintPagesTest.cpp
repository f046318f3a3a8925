#include "PdfTools.h"
#include "PrintFixture.h"

#include "analysis/PlaneGain.h"
#include "analysis/PlaneReference.h"
#include "main/OpenAntennaFile.h"
#include "print/PageFlow.h"

#include <QLocale>
#include <QPageLayout>

#include <map>

namespace {

// Where a page's foot (the date and time line, 920 layout units down the
// printable area) lies in points from the top of the page.
double FootPoints(const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    return area.top() + 920 * area.width() * 6.5 / 4800;
}

// Word boxes are a font's full height, the foot's position is rounded to a
// printer pixel: half a point apart is still on the line.
constexpr double Slack = 0.5;

struct PlacedWord {
    int page;
    PdfWord word;
};

// The words of every page from the table page on, in page order.
std::vector<PlacedWord> TablePagesWords(const QString& pdf) {
    std::vector<PlacedWord> words;
    for (int page = 2; page <= PdfPageCount(pdf); ++page)
        for (const PdfWord& word : PdfPageWords(pdf, page))
            words.push_back({page, word});
    return words;
}

// The words that stand wholly or partly below the foot, but for the date and
// time, whose line is the foot.
QStringList BelowTheFoot(const std::vector<PlacedWord>& words, double foot) {
    QStringList below;
    for (const PlacedWord& w : words) {
        const bool onFootLine = std::abs(w.word.box.top() - foot) < 2 * Slack + 1;
        if (!onFootLine && w.word.box.bottom() > foot + Slack)
            below << QStringLiteral("%1 on page %2").arg(w.word.text).arg(w.page);
    }
    return below;
}

// The pages on which a word stands, in order.
std::vector<int> PagesOf(const std::vector<PlacedWord>& words, const QString& text) {
    std::vector<int> pages;
    for (const PlacedWord& w : words)
        if (w.word.text == text)
            pages.push_back(w.page);
    return pages;
}

} // namespace

TEST(PageFlow, BeginsANewPageOnlyForWhatWouldCrossTheFootAwayFromThePagesTop) {
    const struct {
        int y;
        int height;
        bool newPage;
        int yAfter;
    } cases[] = {
        {500, 400, false, 500},  // ends on the foot
        {500, 401, true, 100},   // crosses it
        {950, 10, true, 100},    // already past it
        {100, 2000, false, 100}, // at the top: no page would hold it
    };
    for (const auto& c : cases) {
        int pages = 0;
        TPageFlow flow(c.y, 100, 900, [&] { ++pages; });
        EXPECT_EQ(flow.Room(c.height), c.newPage) << c.y << " + " << c.height;
        EXPECT_EQ(pages, c.newPage ? 1 : 0);
        EXPECT_EQ(flow.Y(), c.yAfter);
    }
}

// Six folders of eight planes with their figures: the measurement table
// fills the table page, and the figures go on over further pages, each under
// the heading, every plane above the foot and beside its folder's name.
TEST_F(PrintFixture, ThePatternFiguresOfManyPlanesGoOnOverFurtherPages) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    for (int slot = 2; slot <= 7; ++slot) {
        w.Slots[slot]->EHPlanes = false;
        w.Slots[slot]->FileName = OutputFile(QStringLiteral("folder%1.ant").arg(slot));
        for (int plane = 1; plane <= PlaneCount; ++plane)
            Shown(slot, plane).DateTime = QStringLiteral("rec-%1-%2").arg(slot).arg(plane);
    }
    Shown(1, 1); // the last acquisition's block moves a page break into a folder
    PageSettings.PrintFigures = 1;
    const QString pdf = PrintToPdf(QStringLiteral("figures.pdf"));
    EXPECT_GT(PdfPageCount(pdf), 2);

    const double foot = FootPoints(w.Printing->Printer());
    const std::vector<PlacedWord> words = TablePagesWords(pdf);
    const std::vector<int> headed = PagesOf(words, QStringLiteral("Front-to-back"));
    for (int slot = 2; slot <= 7; ++slot) {
        const std::vector<int> named = PagesOf(words, QStringLiteral("folder%1.ant").arg(slot));
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const QString token = QStringLiteral("rec-%1-%2").arg(slot).arg(plane);
            int found = 0;
            for (const PlacedWord& word : words) {
                if (word.word.text != token)
                    continue;
                ++found;
                EXPECT_LE(word.word.box.bottom(), foot + Slack) << token.toStdString();
                EXPECT_NE(std::find(named.begin(), named.end(), word.page), named.end())
                    << token.toStdString() << " without its folder's name on page " << word.page;
                EXPECT_NE(std::find(headed.begin(), headed.end(), word.page), headed.end())
                    << token.toStdString() << " without the heading on page " << word.page;
            }
            EXPECT_EQ(found, 1) << token.toStdString();
        }
    }
    EXPECT_FALSE(PagesOf(words, QStringLiteral("(continued)")).empty())
        << "a folder's planes run over a page break";
}

// Four E/H folders with references and kept gains on both planes and their
// figures: every table under the measurement table stays above the foot, the
// reference blocks and gain entries all print, and the gain heading stands
// on every page that holds a gain.
TEST_F(PrintFixture, ReferencesAndGainsOfFourFoldersGoOnOverFurtherPages) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    const QString horn = QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
                             .filePath(QStringLiteral("examples/horn.ant"));
    const auto fill = [&](int folders) {
        for (int slot = 2; slot < 2 + folders; ++slot) {
            OpenAntennaFile(horn, slot);
            w.Slots[slot]->FileName = OutputFile(QStringLiteral("horn%1.ant").arg(slot));
            for (int plane = 1; plane <= 2; ++plane) {
                TPlan& p = w.Slots[slot]->Plans[plane];
                SetPlaneReference(p, TPlaneReference{});
                TPlaneGain gain;
                gain.GainDbi = PatternFigure::Exact(10.0);
                gain.Reference = QStringLiteral("ref-%1-%2").arg(slot).arg(plane);
                gain.ReferenceGainDbi = 15.0;
                SetPlaneGain(p, gain);
            }
        }
    };
    PageSettings.PrintFigures = 1;
    PageSettings.PrintTitle = QStringLiteral("Lab 3 horns");

    // One folder with one gain: everything fits on the table page, as ever.
    fill(1);
    ClearPlaneGain(w.Slots[2]->Plans[2]);
    const QString one = PrintToPdf(QStringLiteral("one.pdf"));
    EXPECT_EQ(PdfPageCount(one), 2);
    EXPECT_FALSE(PdfPageText(one, 2).contains(QStringLiteral("(continued)")));

    fill(4);
    const QString pdf = PrintToPdf(QStringLiteral("four.pdf"));
    EXPECT_GT(PdfPageCount(pdf), 2);
    const std::vector<PlacedWord> words = TablePagesWords(pdf);
    EXPECT_TRUE(BelowTheFoot(words, FootPoints(w.Printing->Printer())).isEmpty())
        << BelowTheFoot(words, FootPoints(w.Printing->Printer())).join(", ").toStdString();

    // The reference blocks' last row, one for each folder.
    EXPECT_EQ(PagesOf(words, QStringLiteral("fit,")).size(), 4u);
    const std::vector<int> headed = PagesOf(words, QStringLiteral("Comparison"));
    for (int slot = 2; slot <= 5; ++slot) {
        for (int plane = 1; plane <= 2; ++plane) {
            const QString token = QStringLiteral("ref-%1-%2,").arg(slot).arg(plane);
            const std::vector<int> pages = PagesOf(words, token);
            ASSERT_EQ(pages.size(), 1u) << token.toStdString();
            EXPECT_NE(std::find(headed.begin(), headed.end(), pages.front()), headed.end())
                << token.toStdString() << " without the heading on page " << pages.front();
        }
    }
    // Every page holds the page header.
    for (int page = 1; page <= PdfPageCount(pdf); ++page)
        EXPECT_TRUE(PdfPageText(pdf, page).contains(QStringLiteral("Lab 3 horns"))) << page;
}
