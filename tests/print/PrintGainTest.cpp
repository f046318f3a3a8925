#include "PdfTools.h"
#include "PrintFixture.h"

#include "analysis/PlaneGain.h"
#include "main/GainDialog.h"
#include "main/OpenAntennaFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString Example(const char* name) {
    return QDir(qEnvironmentVariable("ORBITSCAN_SOURCE_DIR"))
        .filePath(QStringLiteral("examples/") + QLatin1String(name));
}

// The text orbitscan gain writes for the same comparison.
QString OrbitscanGain(const QStringList& arguments) {
    QProcess process;
    process.start(QDir(qEnvironmentVariable("ORBITSCAN_BIN_DIR")).filePath("orbitscan"),
                  QStringList{QStringLiteral("gain")} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number after a label in orbitscan's text ("  Gain (dBi)   7.00").
QString Number(const QString& text, const QString& label) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\n +") + QRegularExpression::escape(label) +
                           QStringLiteral(" +([-0-9.]+)\\n"))
            .match(text);
    EXPECT_TRUE(match.hasMatch()) << label.toStdString() << " in " << text.toStdString();
    return match.captured(1);
}

} // namespace

// The reference horn of examples/ in folder 1 (12.85 dBd, that is 15 dBi)
// against the horn in folder 2: the dialog gives 16.00 dBi, keeps it with the
// horn's E plane, and the table page prints the gain, its uncertainty and its
// terms as orbitscan gain gives them for the same files. An empty plane is
// refused with its reason and nothing can be kept.
TEST_F(PrintFixture, TheGainKeptFromTheDialogPrintsAsOrbitscanGainGivesIt) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    OpenAntennaFile(Example("reference-horn.ant"), 2);
    OpenAntennaFile(Example("horn.ant"), 3);
    WithDialog<TFrm_Gain>(w.Mnu_Gain, [](TFrm_Gain& d) {
        EXPECT_EQ(d.Cmb_RefFolder->currentData().toInt(), 2);
        EXPECT_EQ(d.Cmb_AutFolder->currentData().toInt(), 3);
        EXPECT_EQ(d.Cmb_AutPlane->currentText(), QStringLiteral("E"));
        d.Txt_RefGain->setText(QStringLiteral("12.85"));
        d.Cmb_RefUnit->setCurrentIndex(1);
        EXPECT_TRUE(d.Memo_Result->toPlainText().startsWith(QStringLiteral("Gain (dBi): 16.00\n")))
            << d.Memo_Result->toPlainText().toStdString();
        ASSERT_TRUE(d.Btn_Keep->isEnabled());
        d.Btn_Keep->click();

        d.Cmb_AutFolder->setCurrentIndex(2);
        EXPECT_EQ(d.Memo_Result->toPlainText(),
                  Text(631) + QStringLiteral("the plane of the antenna under test holds no "
                                             "pattern"));
        EXPECT_FALSE(d.Btn_Keep->isEnabled());
    });
    const std::optional<TPlaneGain> kept = PlaneGainOf(w.Slots[3]->Plans[1]);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Reference, QStringLiteral("reference-horn.ant, E"));
    EXPECT_TRUE(w.Slots[3]->Modified);

    const QString cli = OrbitscanGain({QStringLiteral("--ref"), Example("reference-horn.ant"),
                                       QStringLiteral("--ref-gain"), QStringLiteral("15"),
                                       Example("horn.ant") + QStringLiteral(":E")});
    w.ViewMode = 1;
    const QString page = PdfPageText(PrintToPdf(QStringLiteral("gain.pdf")), 2);
    EXPECT_TRUE(page.contains(QStringLiteral("horn.ant, E"))) << page.toStdString();
    const struct {
        const char* cli;
        const char* printed;
    } figures[] = {{"Gain (dBi)", "Gain (dBi)"},
                   {"Uncertainty, k = 2 (dB)", "Uncertainty, k = 2 (dB)"},
                   {"Reference gain", "Reference gain"},
                   {"Detector linearity", "Detector linearity"},
                   {"Repeatability", "Repeatability"},
                   {"Alignment", "Alignment"},
                   {"Mismatch", "Mismatch"}};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.cli);
        const QString value = Number(cli, QLatin1String(figure.cli));
        EXPECT_TRUE(page.contains(QRegularExpression(
            QRegularExpression::escape(QLatin1String(figure.printed)) + QStringLiteral(":\\s*") +
            QRegularExpression::escape(value) + QStringLiteral("\\b"))))
            << value.toStdString() << " in " << page.toStdString();
    }
}
