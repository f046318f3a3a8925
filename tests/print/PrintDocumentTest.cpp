#include "PdfTools.h"
#include "PrintFixture.h"

#include "antenna/DateTimeText.h"
#include "antenna/PlaneSpread.h"
#include "graph/IntegralDirectivity.h"
#include "graph/Tkwgant.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Dots per inch the tests render pages at.
constexpr int RenderDpi = 100;

// Any mark on the white page: a line one printer pixel wide shows only
// faintly at the rendering's resolution.
bool Ink(QRgb pixel) {
    return qGray(pixel) < 230;
}

// A pixel clearly of a colour, not a shade of grey.
bool Coloured(QRgb pixel) {
    const int hi = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int lo = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return hi - lo > 80;
}

// Coloured pixels of a page below its top inch (the header with the logo).
int ColouredBelowHeader(const QImage& page) {
    int n = 0;
    for (int y = RenderDpi; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            n += Coloured(page.pixel(x, y));
    return n;
}

// Where the printed polar graph lies on a page rendered at dpi: 2400 and
// 2100 of 4800 page units from the printable area's corner, 1800 units of
// radius.
struct PrintedPolar {
    PrintedPolar(const QPrinter& printer, int dpi) {
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
        const double width = area.width() * dpi;
        cx = area.left() * dpi + width * 2400 / 4800;
        cy = area.top() * dpi + width * 2100 / 4800;
        radius = width * 1800 / 4800;
    }
    // The page pixel at a radius along the ray 2.5 degrees above the
    // rightward spoke, between two spokes of 5 degrees.
    QPoint OnRay(double r) const {
        const double ray = 2.5 * M_PI / 180;
        return QPoint(int(std::lround(cx + r * std::cos(ray))),
                      int(std::lround(cy - r * std::sin(ray))));
    }
    double cx;
    double cy;
    double radius;
};

} // namespace

TEST_F(PrintFixture, TheTwoDAndCartesianViewsPrintTwoPagesTheOthersOne) {
    TFrm_Main& w = Window();
    KnownFolder();
    const struct {
        int view;
        int pages;
    } views[] = {{1, 2}, {2, 1}, {3, 1}, {4, 2}};
    for (const auto& v : views) {
        w.ViewMode = v.view;
        const QString pdf = PrintToPdf(QStringLiteral("view%1.pdf").arg(v.view));
        EXPECT_EQ(PdfPageCount(pdf), v.pages) << "view " << v.view;
    }
    // The full-screen input data prints nothing and writes no file.
    w.ViewMode = 5;
    EXPECT_FALSE(QFile::exists(PrintToPdf(QStringLiteral("view5.pdf"))));
    EXPECT_TRUE(asked.empty());
}

TEST_F(PrintFixture, EveryPageCarriesTitleDateAndTime) {
    TFrm_Main& w = Window();
    KnownFolder();
    PageSettings.PrintTitle = QStringLiteral("Horn antenna, lab 3");
    const QDateTime before = QDateTime::currentDateTime();
    const QString pdf = PrintToPdf(QStringLiteral("header.pdf"));
    const QLocale locale;
    const QString date = locale.toString(before.date(), QLocale::ShortFormat);
    // The long time without its zone, to the second.
    const QRegularExpression time(
        QRegularExpression::escape(
            locale.toString(before.time(), LongTimeFormatWithoutZone(locale.timeFormat())))
            .replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("\\d")));
    for (int page = 1; page <= 2; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Horn antenna, lab 3"))) << page;
        EXPECT_TRUE(text.contains(date)) << page << text.toStdString();
        EXPECT_TRUE(text.contains(time)) << page << text.toStdString();
        // No time zone is printed.
        EXPECT_FALSE(text.contains(QStringLiteral("UTC"))) << page;
    }
    EXPECT_EQ(w.ViewMode, 1);

    // Without the date the time still stands in its place.
    PageSettings.PrintDate = 0;
    const QString timeOnly = PrintToPdf(QStringLiteral("time-only.pdf"));
    const QString text = PdfPageText(timeOnly, 1);
    EXPECT_FALSE(text.contains(date));
    EXPECT_TRUE(text.contains(time));
}

TEST_F(PrintFixture, TheEHAndThreeDPagesNameTheFolderUnderTheTitleAndKeepTheAxesBelowIt) {
    TFrm_Main& w = Window();
    KnownFolder();
    PageSettings.PrintTitle = QStringLiteral("Lab 3");
    // The vertical axis runs down the middle of the printable width.
    const QRectF area = w.Printing->Printer().pageLayout().paintRect(QPageLayout::Inch);
    const int axisX = int(std::lround((area.left() + area.width() / 2) * RenderDpi));
    const double toPixels = RenderDpi / 72.0;
    for (int view : {2, 3}) {
        w.ViewMode = view;
        const QString pdf = PrintToPdf(QStringLiteral("view%1.pdf").arg(view));
        const QString text = PdfPageText(pdf, 1);
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("Lab 3 *\\n *horn\\.ant \u2013 Horn 10 GHz *\\n"))))
            << "view " << view << "\n"
            << text.toStdString();

        // Above the foot of the folder line, the axis's column holds nothing
        // but the letters of the two lines.
        std::vector<QRect> letters;
        double folderFoot = 0;
        for (const PdfWord& word : PdfPageWords(pdf, 1)) {
            const QRectF box(word.box.topLeft() * toPixels, word.box.bottomRight() * toPixels);
            letters.push_back(box.toAlignedRect().adjusted(-1, -1, 1, 1));
            if (word.text == QStringLiteral("GHz"))
                folderFoot = box.bottom();
        }
        ASSERT_GT(folderFoot, 0) << view;
        const QImage page = PdfPageImage(pdf, 1, RenderDpi);
        const auto inLetters = [&](QPoint p) {
            return std::any_of(letters.begin(), letters.end(),
                               [&](const QRect& r) { return r.contains(p); });
        };
        int stray = 0;
        bool axisBelow = false;
        for (int y = 0; y < folderFoot + RenderDpi / 2; ++y) {
            for (int x = axisX - 1; x <= axisX + 1; ++x) {
                const bool ink = Ink(page.pixel(x, y));
                if (y < folderFoot)
                    stray += ink && !inLetters(QPoint(x, y));
                else
                    axisBelow = axisBelow || ink;
            }
        }
        EXPECT_EQ(stray, 0) << "view " << view;
        EXPECT_TRUE(axisBelow) << "view " << view;
    }
}

TEST_F(PrintFixture, ThePdfTitleIsThePrintoutsTitleElseTheFolderFileName) {
    Window();
    KnownFolder();
    PageSettings.PrintTitle = QStringLiteral("Lab 3\nhorn");
    EXPECT_EQ(PdfTitle(PrintToPdf(QStringLiteral("titled.pdf"))), "Lab 3 horn");
    PageSettings.PrintTitle.clear();
    // Until the page setup is confirmed, no title is the folder's antenna type.
    EXPECT_EQ(PdfTitle(PrintToPdf(QStringLiteral("typed.pdf"))), "Horn 10 GHz");
    PageSettings.Confirmed = true;
    EXPECT_EQ(PdfTitle(PrintToPdf(QStringLiteral("untitled.pdf"))), "horn.ant");
    // The print dialog's "Print to File" writes the same.
    EXPECT_EQ(PdfTitle(PrintOnPdfPrinter(QStringLiteral("printer.pdf"), 300)), "horn.ant");
}

TEST_F(PrintFixture, TheThreeDPageWritesTheDirectivityInDbiAndABoundAsABound) {
    TFrm_Main& w = Window();
    KnownFolder();
    w.ViewMode = 3;
    TPlan& e = w.Slots[2]->Plans[1];
    TPlan& h = w.Slots[2]->Plans[2];
    for (int i = 0; i < 360; ++i) {
        e.Data[i] = static_cast<float>(-12 + 12 * std::cos(i * M_PI / 180));
        h.Data[i] = static_cast<float>(-3 + 3 * std::cos(i * M_PI / 180));
    }
    e.MSP = 0;
    const QString exact = PdfPageText(PrintToPdf(QStringLiteral("exact.pdf")), 1);
    const PatternFigure d = IntegralDirectivity(e, h);
    ASSERT_EQ(d.kind, PatternFigure::Kind::Exact);
    EXPECT_TRUE(exact.contains(QRegularExpression(
        QStringLiteral("D:\\s+") + QRegularExpression::escape(FormatOneDecimal(d.value)) +
        QStringLiteral(" dBi\\b"))))
        << exact.toStdString();

    // A level at the floor: the figure is only a lower bound, as the Pattern
    // Metrics window says.
    e.Data[180] = -30.0f;
    const QString bound = PdfPageText(PrintToPdf(QStringLiteral("bound.pdf")), 1);
    const PatternFigure atLeast = IntegralDirectivity(e, h);
    ASSERT_EQ(atLeast.kind, PatternFigure::Kind::AtLeast);
    EXPECT_TRUE(bound.contains(QRegularExpression(
        QStringLiteral("D:\\s+") + QRegularExpression::escape(PatternFigureText(atLeast)) +
        QStringLiteral(" dBi\\b"))))
        << bound.toStdString();
}

TEST_F(PrintFixture, TheTablePageListsTheKnownFolderWithItsMeasurements) {
    TFrm_Main& w = Window();
    KnownFolder();
    Shown(1, 1); // the last acquisition prints too
    TPlan& array = Shown(6, 3, -3.0f);
    array.HalfPower1 = 200.0f;
    array.HalfPower2 = 0.0f;
    w.Slots[6]->FileName = OutputFile(QStringLiteral("array.ant"));
    for (int view : {1, 4}) {
        w.ViewMode = view;
        const QString text = PdfPageText(PrintToPdf(QStringLiteral("table.pdf")), 2);
        for (const char* heading : {"Antenna Type", "Attenuation", "(dB)", "Maximum Signal",
                                    "Level (dB)", "Position (°)", "Half Power", "Beamwidth (°)",
                                    "Last Acquisition", "horn.ant", "Horn 10 GHz", "array.ant"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << ", view " << view;
        const auto row = [&](const char* pattern) {
            return text.contains(QRegularExpression(QString::fromLatin1(pattern)));
        };
        EXPECT_TRUE(row("Plane\\s+E\\s+10\\s+-3\\.2\\s+45\\s+30\\n")) << text.toStdString();
        EXPECT_TRUE(row("\\n\\s+H\\s+2\\.5\\s+0\\.0\\s+300\\s+-\\n")) << text.toStdString();
        EXPECT_TRUE(row("Pattern\\s+3\\s+0\\s+-3\\.0\\s+0\\s+200\\n")) << text.toStdString();
    }
}

TEST_F(PrintFixture, PrintingInFrenchGivesTheFrenchHeadings) {
    TFrm_Main& w = Window();
    KnownFolder();
    Shown(1, 1);
    LanguageOffset = 1000;
    w.RefreshMenuCaptions(LanguageOffset);
    const QString text = PdfPageText(PrintToPdf(QStringLiteral("fr.pdf")), 2);
    for (int number = 1156; number <= 1164; ++number)
        EXPECT_TRUE(text.contains(LoadString(number).simplified()))
            << LoadString(number).toStdString();
    EXPECT_TRUE(text.contains(LoadString(1155))); // "Plan" before the E line
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\bE\\s+10\\s"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n\\s+H\\s+2[.,]5\\s"))));
    EXPECT_FALSE(text.contains(QStringLiteral("Attenuation")));
}

TEST_F(PrintFixture, ColourPrintingKeepsTheTraceColoursBlackPrintingHasNone) {
    TFrm_Main& w = Window();
    Shown(2, 1, -3.0f); // red
    Shown(3, 2, -9.0f).Color = clNavy;
    // The last acquisition, white on the screen, between two rings of 1 dB.
    Shown(1, 1, -2.5f);
    ASSERT_EQ(w.ViewMode, 1);
    EXPECT_EQ(PageSettings.PrintColor, 0);
    // Black as the page setup chose it: a PDF file is in colour by default.
    PageSettings.Confirmed = true;
    const QImage black = PdfPageImage(PrintToPdf(QStringLiteral("black.pdf")), 1, RenderDpi);
    EXPECT_EQ(ColouredBelowHeader(black), 0);

    PageSettings.PrintColor = 1;
    // At 300 dots per inch a trace 4 printer pixels wide covers a pixel.
    const int dpi = 300;
    const QImage colour = PdfPageImage(PrintToPdf(QStringLiteral("colour.pdf")), 1, dpi);
    int red = 0;
    int navy = 0;
    for (int y = dpi; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const int r = qRed(colour.pixel(x, y));
            const int g = qGreen(colour.pixel(x, y));
            const int b = qBlue(colour.pixel(x, y));
            red += r > g + 100 && r > b + 100;
            navy += b > r + 60 && b > g + 60;
        }
    }
    // Two circles of about 2000 pixels round.
    EXPECT_GT(red, 1500);
    EXPECT_GT(navy, 1500);
    // The white trace prints black on the white paper.
    const PrintedPolar polar(w.Printing->Printer(), dpi);
    int darkest = 255;
    for (double r = -3; r <= 3; r += 0.5)
        darkest =
            std::min(darkest, qGray(colour.pixel(polar.OnRay(polar.radius * (1 - 2.5 / 30) + r))));
    EXPECT_LT(darkest, 100);
    // The screen is left in its own mode: 30 degrees, 5 dB, colours.
    const TGraphAnt& graph = *w.GraphAnt1;
    EXPECT_FALSE(graph.PrintMode);
    EXPECT_EQ(graph.SpokeStep, 30);
    EXPECT_EQ(graph.RingStep, 5);
    EXPECT_TRUE(graph.ColourPrint);
    EXPECT_EQ(graph.CentreX, 190);
    EXPECT_EQ(graph.CentreY, 190);
    EXPECT_EQ(graph.Radius, 184.0f);
}

TEST_F(PrintFixture, AFortyCharacterTitleIsCentredWhateverTheResolution) {
    const QRectF area = Window().Printing->Printer().pageLayout().paintRect(QPageLayout::Inch);
    // Letters whose ink spans their whole advance but for the same small
    // margin on both sides.
    PageSettings.PrintTitle = QStringLiteral("HIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHIHI");
    ASSERT_EQ(PageSettings.PrintTitle.size(), 40);
    // The logo starts at 540 of the page's 738.46 units.
    const double logo = (area.left() + area.width() * 540 / (4800 / 6.5)) * RenderDpi;
    const double middle = (area.left() + area.width() / 2) * RenderDpi;
    for (int resolution : {300, 600, 1200}) {
        const QString pdf =
            PrintOnPdfPrinter(QStringLiteral("title%1.pdf").arg(resolution), resolution);
        const QImage page = PdfPageImage(pdf, 1, RenderDpi);
        ASSERT_FALSE(page.isNull());
        // The title's ink in the top half inch, left of the logo.
        int left = page.width();
        int right = -1;
        for (int y = 0; y < RenderDpi / 2; ++y) {
            for (int x = 0; x < logo; ++x) {
                if (Ink(page.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(right, left) << resolution;
        EXPECT_GT(right - left, RenderDpi * 2) << resolution;
        EXPECT_NEAR((left + right) / 2.0, middle, 2.0) << resolution;
    }
}

TEST_F(PrintFixture, WithNoPlaneShownThePolarPageIsTheBareGrid) {
    TFrm_Main& w = Window();
    PageSettings.PrintColor = 1;
    const QString pdf = PrintToPdf(QStringLiteral("grid.pdf"));
    const QImage page = PdfPageImage(pdf, 1, RenderDpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(ColouredBelowHeader(page), 0);

    // Between two spokes a ray from the centre crosses the 30 rings of 1 dB,
    // and nothing lies past the outer one.
    const PrintedPolar polar(w.Printing->Printer(), RenderDpi);
    int rings = 0;
    bool inInk = false;
    for (double r = 4; r < polar.radius + 12; r += 0.25) {
        const bool ink = Ink(page.pixel(polar.OnRay(r)));
        rings += ink && !inInk;
        inInk = ink;
    }
    EXPECT_GE(rings, 26);
    EXPECT_LE(rings, 30);
    // The table page: the heading band in its frame and no block.
    const QString table = PdfPageText(pdf, 2);
    EXPECT_TRUE(table.contains(QStringLiteral("Maximum Signal")));
    EXPECT_FALSE(table.contains(QStringLiteral("Plane")));
}

// The band of an averaged plane prints behind its trace: in a light grey on
// black-and-white paper, in a tint of the plane's colour on colour paper.
TEST_F(PrintFixture, TheSpreadBandOfAnAveragedPlanePrints) {
    TFrm_Main& w = Window();
    KnownFolder();
    TPlaneSpread spread;
    spread.Revolutions = 10;
    spread.Sd.fill(2.0f);
    spread.Min.fill(-20.0f);
    spread.Max.fill(-4.0f);
    const PrintedPolar polar(w.Printing->Printer(), RenderDpi);
    // Page pixels along the ray between -19.5 and -13 dB (clear of both
    // planes' traces) that carry ink or a tint.
    const auto shaded = [&](const QString& name, bool banded) {
        TPlan& e = w.Slots[2]->Plans[1];
        if (banded)
            SetPlaneSpread(e, spread);
        else
            ClearPlaneSpread(e);
        const QImage page = PdfPageImage(PrintToPdf(name), 1, RenderDpi);
        EXPECT_FALSE(page.isNull());
        int n = 0;
        int along = 0;
        for (double db = -19.5; db <= -13; db += 0.1, ++along)
            n += qGray(page.pixel(polar.OnRay(polar.radius * (1 + db / 30)))) < 245;
        return std::make_pair(n, along);
    };
    for (const int colour : {0, 1}) {
        PageSettings.PrintColor = colour;
        const auto [bare, along] = shaded(QStringLiteral("bare%1.pdf").arg(colour), false);
        const int banded = shaded(QStringLiteral("band%1.pdf").arg(colour), true).first;
        EXPECT_LT(bare, along / 3) << "only the rings: " << colour;
        EXPECT_GT(banded, along * 9 / 10) << "the band: " << colour;
    }
}
