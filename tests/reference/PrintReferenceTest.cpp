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
        EXPECT_TRUE(text.contains(QRegularExpression(Text(538) + QStringLiteral("\\s+-\\n"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\s78\\.1\\s+-\\n"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("0\\.0 / 0\\.0\\s+-\\n"))))
            << text.toStdString();
    }
}

namespace {

// The text without blanks and dashes: a name set over several lines reads
// whole, the dashes of the columns without a reference beside its first line
// left out.
QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}-]")));
}

} // namespace

// The printout names a built-in reference as the Pattern Metrics window does:
// in the program's language, its parameters in the user's number format.
TEST_F(PrintFixture, TheTablePageNamesABuiltInReferenceInEachLanguage) {
    const struct {
        int offset;
        const char* locale;
        const char* name;
    } cases[] = {
        {0, "en_US", "Pyramidal horn (a = 2 λ, b = 1.5 λ)"},
        {1000, "fr_FR", "Cornet pyramidal (a = 2 λ; b = 1,5 λ)"},
        {2000, "es_ES", "Bocina piramidal (a = 2 λ; b = 1,5 λ)"},
        {3000, "it_IT", "Tromba piramidale (a = 2 λ; b = 1,5 λ)"},
        {4000, "pt_BR", "Corneta piramidal (a = 2 λ; b = 1,5 λ)"},
    };
    TFrm_Main& w = Window();
    OpenAntennaFile(QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
                        .filePath(QStringLiteral("examples/dipole.ant")),
                    2);
    TPlaneReference horn;
    horn.model.kind = ReferenceKind::Horn;
    SetPlaneReference(w.Slots[2]->Plans[1], horn);
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        LanguageOffset = c.offset;
        const QString text = PdfPageText(PrintToPdf(QStringLiteral("reference.pdf")), 2);
        EXPECT_TRUE(Squeezed(text).contains(Squeezed(QString::fromUtf8(c.name))))
            << text.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

// In the narrow columns of a folder of eight patterns a value goes on over
// more lines, and a name too long for that is given whole under the block,
// its cell marked as the note.
TEST_F(PrintFixture, AReferenceTooWideForItsColumnIsGivenWhole) {
    TFrm_Main& w = Window();
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    LanguageOffset = 1000;
    w.Slots[6]->FileName = QDir(output.path()).filePath(QStringLiteral("array.ant"));
    for (int plane = 1; plane <= 8; ++plane)
        Shown(6, plane);
    TPlaneReference array;
    array.model.kind = ReferenceKind::UniformArray;
    array.model.element = ArrayElement::HalfWaveDipole;
    SetPlaneReference(w.Slots[6]->Plans[1], array);
    const QString text = PdfPageText(PrintToPdf(QStringLiteral("array.pdf")), 2);
    EXPECT_TRUE(Squeezed(text).contains(Squeezed(
        QStringLiteral("Réseau linéaire uniforme (N = 4; d = 0,5 λ; β = 0°; dipôles demi-onde)"))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2026))) << "nothing cut short: " << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("(1)")), 2) << text.toStdString();
    QLocale::setDefault(QLocale::c());
}
