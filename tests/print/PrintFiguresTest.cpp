#include "PdfTools.h"
#include "PrintFixture.h"

#include "graph/Tkwgant.h"
#include "main/OpenAntennaFile.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString Example(const char* name) {
    return QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
        .filePath(QStringLiteral("examples/") + QLatin1String(name));
}

} // namespace

// The dipole of examples/ has a directivity on the table page: the
// omnidirectional estimates and the integral, the beam ones "-".
TEST_F(PrintFixture, TheTablePageGivesTheDirectivityOfTheDipoleExample) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(Example("dipole.ant"), 2);
    for (int view : {1, 4}) {
        w.ViewMode = view;
        const QString text = PdfPageText(PrintToPdf(QStringLiteral("dipole.pdf")), 2);
        EXPECT_TRUE(text.contains(QRegularExpression(
            QStringLiteral("Directivity \\(dBi\\)\\s+Kraus\\s+Tai-Pereira\\s+McDonald\\s+Pozar\\s+"
                           "integral\\n"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(
            QStringLiteral("dipole\\.ant\\s+-\\s+-\\s+2\\.2\\s+2\\.3\\s+> 2\\.2\\n"))))
            << text.toStdString();
    }
    // A folder whose planes give no estimate (one of them empty) has no
    // directivity line.
    w.Slots[2]->Plans[2].Empty = true;
    const QString single = PdfPageText(PrintToPdf(QStringLiteral("single.pdf")), 2);
    EXPECT_TRUE(single.contains(QStringLiteral("dipole.ant")));
    EXPECT_FALSE(single.contains(QStringLiteral("Directivity"))) << single.toStdString();
}

// View > Pattern Marks prints the marks with the graph: the horn's highest
// side lobe carries its level on paper, in the polar and Cartesian views.
TEST_F(PrintFixture, PatternMarksPrintWithTheGraph) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(Example("horn.ant"), 2);
    w.Slots[2]->Plans[2].Visible = false;
    for (int view : {1, 4}) {
        w.ViewMode = view;
        const QString plain = PdfPageText(PrintToPdf(QStringLiteral("plain.pdf")), 1);
        EXPECT_FALSE(plain.contains(QStringLiteral(" dB"))) << plain.toStdString();
        w.GraphAnt1->PatternMarksShown = true;
        const QString marked = PdfPageText(PrintToPdf(QStringLiteral("marked.pdf")), 1);
        EXPECT_TRUE(marked.contains(QStringLiteral("-22.0 dB"))) << marked.toStdString();
        w.GraphAnt1->PatternMarksShown = false;
    }
}
