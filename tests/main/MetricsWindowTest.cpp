#include "../support/TextFit.h"
#include "MainWindowFixture.h"

#include "analysis/PlaneReference.h"
#include "antenna/PlaneSpread.h"
#include "main/Metrics.h"
#include "main/OpenAntennaFile.h"
#include "platform/Textes.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace {

// Peak 0 dB at centre falling 2 dB a degree to -20 dB, -40 dB straight
// behind: -3 dB width 3, -10 dB width 10, front-to-back at least 30.
void Lobe(TPlan& p, int centre) {
    ClearPlan(p);
    for (int d = 0; d < 360; ++d) {
        const int distance = std::min(d, 360 - d);
        p.Data[(centre + d) % 360] = distance == 180 ? -40.0f : std::max(-2.0f * distance, -20.0f);
    }
    p.Empty = false;
    p.MSP = centre;
}

QString CellText(const TFrm_Metrics& m, int row, int column) {
    const QTableWidgetItem* item = m.Grd_Metrics->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST_F(MainWindowFixture, PatternMetricsShowTheSelectedFolderAndCopyAsTabSeparatedText) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    Lobe(w.Slots[2]->Plans[1], 350);
    Lobe(w.Slots[2]->Plans[2], 10);
    w.SelectedSlot = 2;
    w.Mnu_Metrics->trigger();
    ASSERT_NE(w.Frm_Metrics, nullptr);
    const TFrm_Metrics& m = *w.Frm_Metrics;
    EXPECT_TRUE(m.isVisible());
    ASSERT_EQ(m.Grd_Metrics->columnCount(), 2);
    EXPECT_EQ(m.Grd_Metrics->horizontalHeaderItem(0)->text(), "E");
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(CellText(m, 0, c), "3.0");
        EXPECT_EQ(CellText(m, 1, c), "10.0");
        EXPECT_EQ(CellText(m, 5, c), "> 30.0");
    }
    // 41253 / 9 and 72815 / 18 in dB; no plane is omnidirectional; the
    // integral rests on the -40 dB level.
    EXPECT_EQ(CellText(m, 7, 0), "36.6");
    EXPECT_EQ(CellText(m, 8, 0), "36.1");
    EXPECT_EQ(CellText(m, 9, 0), Text(507));
    EXPECT_EQ(CellText(m, 10, 0), Text(507));
    EXPECT_TRUE(CellText(m, 11, 0).startsWith("> "));

    QGuiApplication::clipboard()->clear();
    m.Btn_Copy->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 14); // headers, 12 rows, the final line break
    EXPECT_EQ(lines[0], "\tE\tH");
    EXPECT_EQ(lines[1], Text(88) + "\t3.0\t3.0");
    EXPECT_EQ(lines[8], Text(95) + "\t36.6");
    EXPECT_EQ(lines[10], Text(511) + "\t" + Text(507));
    EXPECT_EQ(lines[13], "");

    // A phased-array folder of cleared planes: eight columns that say the
    // planes are empty, no directivity of a folder.
    w.SelectedSlot = 6;
    w.Mnu_Metrics->trigger();
    ASSERT_EQ(m.Grd_Metrics->columnCount(), 8);
    EXPECT_EQ(m.Grd_Metrics->horizontalHeaderItem(7)->text(), "8");
    EXPECT_EQ(CellText(m, 3, 7), Text(501));
    EXPECT_TRUE(m.Grd_Metrics->isRowHidden(7));
    EXPECT_EQ(m.TabSeparatedText().count('\n'), 8);
}

// An averaged plane adds the repeatability rows: the revolutions, the largest
// and RMS deviation over its main lobe, the half-power width's spread.
TEST_F(MainWindowFixture, PatternMetricsShowTheRepeatabilityOfAnAveragedPlane) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    Lobe(w.Slots[2]->Plans[1], 350);
    Lobe(w.Slots[2]->Plans[2], 10);
    TPlaneSpread spread;
    spread.Revolutions = 3;
    spread.Sd.fill(2.0f);
    for (int d = -5; d <= 5; ++d)
        spread.Sd[(350 + d + 360) % 360] = d == 0 ? 0.3f : 0.2f;
    spread.HalfPowerWidths = {3.0f, 4.0f, 5.0f};
    SetPlaneSpread(w.Slots[2]->Plans[1], spread);
    w.SelectedSlot = 2;
    w.Mnu_Metrics->trigger();
    const TFrm_Metrics& m = *w.Frm_Metrics;
    // After the seven figures and the five estimates.
    const int first = 12;
    ASSERT_GE(m.Grd_Metrics->rowCount(), first + 4);
    EXPECT_FALSE(m.Grd_Metrics->isRowHidden(first));
    EXPECT_EQ(m.Grd_Metrics->verticalHeaderItem(first)->text(), Text(577));
    const QString expected[] = {"3", "0.30", "0.21", "1.0 (3.0-5.0)"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CellText(m, first + i, 0), expected[i]) << i;
        EXPECT_EQ(CellText(m, first + i, 1), "-") << "the H plane is a single revolution";
    }
    EXPECT_TRUE(m.TabSeparatedText().contains(Text(578) + "\t0.30\t-\n"));

    ClearPlaneSpread(w.Slots[2]->Plans[1]);
    w.Mnu_Metrics->trigger();
    EXPECT_TRUE(m.Grd_Metrics->isRowHidden(first)) << "no averaged plane, no rows";
}

// The dipole of examples/: a directivity for its omnidirectional H plane, and
// a reason in every cell without a figure, whole in its column.
TEST_F(MainWindowFixture, PatternMetricsOfTheDipoleExampleExplainEveryEmptyFigure) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
                        .filePath(QStringLiteral("examples/dipole.ant")),
                    2);
    w.SelectedSlot = 2;
    w.Mnu_Metrics->trigger();
    const TFrm_Metrics& m = *w.Frm_Metrics;
    ASSERT_EQ(m.Grd_Metrics->columnCount(), 2);
    EXPECT_EQ(CellText(m, 0, 1), Text(503)) << "H plane: omnidirectional";
    EXPECT_EQ(CellText(m, 4, 0), Text(506)) << "E plane: the lobe at 180 is the back lobe";
    EXPECT_EQ(CellText(m, 5, 1), "0.0") << "front-to-back of the H plane";
    EXPECT_EQ(CellText(m, 7, 0), Text(503)) << "Kraus";
    // McDonald, Pozar and the integral near the textbook's 2.15 dBi.
    EXPECT_EQ(CellText(m, 9, 0), "2.2");
    EXPECT_EQ(CellText(m, 10, 0), "2.3");
    EXPECT_EQ(CellText(m, 11, 0), "> 2.2");
    const QFontMetrics metrics(m.Grd_Metrics->font());
    for (int row = 0; row < m.Grd_Metrics->rowCount(); ++row) {
        const bool spanned = m.Grd_Metrics->columnSpan(row, 0) > 1;
        for (int c = 0; c < (spanned ? 1 : 2); ++c) {
            const QString text = CellText(m, row, c);
            EXPECT_FALSE(text.isEmpty()) << row << ", " << c;
            const int width = spanned
                                  ? m.Grd_Metrics->columnWidth(0) + m.Grd_Metrics->columnWidth(1)
                                  : m.Grd_Metrics->columnWidth(c);
            EXPECT_LE(metrics.horizontalAdvance(text), width) << text.toStdString();
        }
    }
}

TEST_F(MainWindowFixture, PatternMetricsCaptionsFitInEveryLanguage) {
    for (const int dpi : {96, 120}) {
        SetScreenPixelsPerInch(dpi);
        window.reset();
        TFrm_Main& w = Window();
        const Measure measure(dpi);
        for (int offset = 0; offset <= 4000; offset += 1000) {
            LanguageOffset = offset;
            w.RefreshMainCaptions(offset);
            EXPECT_TRUE(w.Mnu_Metrics->text().contains('&')) << offset;
            w.Mnu_Metrics->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(Clipped(*w.Frm_Metrics, measure).join('\n').toStdString(), "")
                << dpi << " dpi, language " << offset;
            // The row names are whole, never elided, and the table shows them.
            const QTableWidget* grid = w.Frm_Metrics->Grd_Metrics;
            const QHeaderView* rows = grid->verticalHeader();
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QString name = grid->verticalHeaderItem(r)->text();
                EXPECT_LE(measure.Text(rows, name).width() + 8, rows->width())
                    << name.toStdString();
            }
            EXPECT_LT(rows->width(), w.Frm_Metrics->Grd_Metrics->width() / 2);
        }
    }
    LanguageOffset = 0;
}

// A built-in reference is named in the language of the program with its
// parameters in the user's number format, each language here with its
// country's. Its name takes more lines rather than pushing the other
// columns out of sight.
TEST_F(MainWindowFixture, PatternMetricsNameABuiltInReferenceInEachLanguage) {
    const struct {
        int offset;
        const char* locale;
        const char* horn;
        const char* array;
    } cases[] = {
        {0, "en_US", "Pyramidal horn (a = 2 λ, b = 1.5 λ)",
         "Uniform linear array (N = 4, d = 0.5 λ, β = -90°, half-wave dipoles)"},
        {1000, "fr_FR", "Cornet pyramidal (a = 2 λ; b = 1,5 λ)",
         "Réseau linéaire uniforme (N = 4; d = 0,5 λ; β = -90°; dipôles demi-onde)"},
        {2000, "es_ES", "Bocina piramidal (a = 2 λ; b = 1,5 λ)",
         "Agrupación lineal uniforme (N = 4; d = 0,5 λ; β = -90°; dipolos de media onda)"},
        {3000, "it_IT", "Tromba piramidale (a = 2 λ; b = 1,5 λ)",
         "Schiera lineare uniforme (N = 4; d = 0,5 λ; β = -90°; dipoli a mezz'onda)"},
        {4000, "pt_BR", "Corneta piramidal (a = 2 λ; b = 1,5 λ)",
         "Agrupamento linear uniforme (N = 4; d = 0,5 λ; β = -90°; dipolos de meia onda)"},
    };
    TFrm_Main& w = Window();
    Lobe(w.Slots[2]->Plans[1], 0);
    Lobe(w.Slots[2]->Plans[2], 0);
    TPlaneReference horn;
    horn.model.kind = ReferenceKind::Horn;
    SetPlaneReference(w.Slots[2]->Plans[1], horn);
    TPlaneReference array;
    array.cut = ReferenceCut::H;
    array.model.kind = ReferenceKind::UniformArray;
    array.model.phaseDeg = -90;
    array.model.element = ArrayElement::HalfWaveDipole;
    SetPlaneReference(w.Slots[2]->Plans[2], array);
    w.SelectedSlot = 2;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        LanguageOffset = c.offset;
        w.Mnu_Metrics->trigger();
        QCoreApplication::processEvents();
        const TFrm_Metrics& m = *w.Frm_Metrics;
        const QTableWidget* grid = m.Grd_Metrics;
        int row = 0;
        while (row < grid->rowCount() && grid->verticalHeaderItem(row)->text() != Text(563))
            ++row;
        ASSERT_LT(row, grid->rowCount());
        // A parameter stays whole on its line.
        const QString hornName = CellText(m, row, 0);
        EXPECT_TRUE(hornName.contains(QStringLiteral("a\u00A0=\u00A02\u00A0λ"))) << c.locale;
        EXPECT_EQ(QString(hornName).replace(QChar(0x00A0), u' '), QString::fromUtf8(c.horn));
        EXPECT_EQ(CellText(m, row, 1).replace(QChar(0x00A0), u' '), QString::fromUtf8(c.array));

        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << c.locale;
        // The lines the whole name takes where the cell draws its text, inside
        // the margins the style sets on either side.
        const QFontMetrics metrics(grid->font());
        const int margin =
            grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int column = 0; column < 2; ++column) {
            const QString name = CellText(m, row, column);
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, grid->columnWidth(column) - 2 * margin, 1000), Qt::TextWordWrap, name);
            EXPECT_GE(grid->rowHeight(row), needed.height()) << c.locale << " " << column;
        }
    }
    QLocale::setDefault(QLocale::c());
    LanguageOffset = 0;
}
