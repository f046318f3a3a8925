/*
 * Checks what printed PDFs show under page setup and view choices. Including pattern figures adds
 * the folder's author, antenna type and plane date to the table page. A PDF prints in colour until
 * the page settings are confirmed with colour off. The graph page carries the legend until the
 * Legend menu turns it off. Each test prints through File > Print to PDF and reads back the page
 * text or a rendered page image.
 */
#include "PdfTools.h"
#include "PrintFixture.h"

#include "graph/GraphColors.h"
#include "main/OpenAntennaFile.h"
#include "print/Pageset.h"

#include <QCheckBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

QString Example(const char* name) {
    return QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
        .filePath(QStringLiteral("examples/") + QLatin1String(name));
}

// Counts pixels whose brightest and dimmest channels differ by more than 80, so white, black and
// greys never count: red (255,0,0) differs by 255 and counts, grey (128,128,128) by 0 and does
// not.
int Coloured(const QImage& page) {
    int n = 0;
    // Below the header's inch, where the maker's logo has its colours.
    for (int y = 100; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            n += std::max({c.red(), c.green(), c.blue()}) -
                     std::min({c.red(), c.green(), c.blue()}) >
                 80;
        }
    }
    return n;
}

} // namespace

TEST_F(PrintFixture, PageSetupIncludesThePatternFiguresAndTheFoldersAuthorTypeAndDate) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(Example("horn.ant"), 2);
    TAntenna& horn = *w.Slots[2];
    horn.Author = QStringLiteral("A. Student");
    horn.AntennaType = QStringLiteral("Pyramidal horn");
    horn.Plans[1].DateTime = QStringLiteral("2026-11-30 09:15");

    // Before the page setup includes figures, the author is absent from the table page.
    const QString without = PdfPageText(PrintToPdf(QStringLiteral("plain.pdf")), 2);
    EXPECT_FALSE(without.contains(QStringLiteral("A. Student")));

    WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
        EXPECT_EQ(d.Memo_Titre->toPlainText(), "Pyramidal horn") << "the title's default";
        d.Chk_Figures->setChecked(true);
        // The OK handler stores the checkbox, so PageSettings.PrintFigures reads 1 afterwards.
        d.Btn_OKClick();
    });
    EXPECT_EQ(PageSettings.PrintFigures, 1);
    const QString pdf = PrintToPdf(QStringLiteral("figures.pdf"));
    const QString text = PdfPageText(pdf, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Author: A. Student"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Antenna type: Pyramidal horn")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bE\\s+2026-11-30 09:15\\s"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Front-to-back")));
    // The title defaults to the antenna type, so page 1 holds that text exactly once.
    EXPECT_EQ(PdfPageText(pdf, 1).count(QStringLiteral("Pyramidal horn")), 1) << "the page title";
}

TEST_F(PrintFixture, APdfFilePrintsInColourUntilThePageSetupSaysOtherwise) {
    Window();
    Shown(2, 1, -3.0f).Color = clRed;
    EXPECT_GT(Coloured(PdfPageImage(PrintToPdf(QStringLiteral("default.pdf")), 1, 100)), 200);
    // Confirming alone, with PrintColor left at 0, turns the output black.
    PageSettings.Confirmed = true; // the page setup confirmed with colour off
    EXPECT_EQ(PageSettings.PrintColor, 0);
    EXPECT_EQ(Coloured(PdfPageImage(PrintToPdf(QStringLiteral("black.pdf")), 1, 100)), 0);
}

TEST_F(PrintFixture, ThePrintedGraphCarriesTheLegend) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    KnownFolder();
    for (int view : {1, 4}) {
        w.ViewMode = view;
        const QString text = PdfPageText(PrintToPdf(QStringLiteral("legend.pdf")), 1);
        EXPECT_TRUE(text.contains(QStringLiteral("horn.ant E"))) << view;
        EXPECT_TRUE(text.contains(QStringLiteral("horn.ant H"))) << view;
    }
    // The first trigger hides the legend; the second at the end restores it.
    w.Mnu_Legend->trigger();
    EXPECT_FALSE(PdfPageText(PrintToPdf(QStringLiteral("none.pdf")), 1)
                     .contains(QStringLiteral("horn.ant E")));
    w.Mnu_Legend->trigger();
}
