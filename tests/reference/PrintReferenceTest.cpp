#include "../print/PdfTools.h"
#include "../print/PrintFixture.h"

#include "analysis/PlaneReference.h"
#include "main/OpenAntennaFile.h"
#include "platform/Textes.h"

#include <QLocale>
#include <QRegularExpression>

// The table page sets each printed plane beside its reference, in the rows
// of the Pattern Metrics window.
TEST_F(PrintFixture, TheTablePageGivesTheReferences) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
                        .filePath(QStringLiteral("examples/dipole.ant")),
                    2);
    const QString plain = PdfPageText(PrintToPdf(QStringLiteral("plain.pdf")), 2);
    EXPECT_FALSE(plain.contains(Text(564))) << plain.toStdString();

    TPlaneReference dipole;
    SetPlaneReference(w.Slots[2]->Plans[1], dipole);
    for (int view : {1, 4}) {
        w.ViewMode = view;
        const QString text = PdfPageText(PrintToPdf(QStringLiteral("reference.pdf")), 2);
        EXPECT_TRUE(
            text.contains(QRegularExpression(QStringLiteral("dipole:length=0\\.5\\s+-\\n"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\s78\\.1\\s+-\\n"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("0\\.0 / 0\\.0\\s+-\\n"))))
            << text.toStdString();
    }
}
