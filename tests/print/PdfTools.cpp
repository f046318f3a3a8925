/*
 * Reads PDF files through poppler's command-line tools pdfinfo, pdftotext and pdftoppm, each
 * started by Run. Run records a non-fatal test failure with the tool's error output when the tool
 * cannot start, times out or exits with an error, and it still returns whatever standard output
 * there was. The page count and title come from lines of pdfinfo's report, and words come from
 * parsing pdftotext's box output. Pages are rendered into a temporary folder that is removed once
 * the image has been loaded.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    // The wait is limited to sixty seconds.
    const bool finished = tool.waitForFinished(60000);
    EXPECT_TRUE(finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
        << tool.readAllStandardError().toStdString()
        << (tool.error() == QProcess::FailedToStart ? "(install poppler-utils)" : "");
    return tool.readAllStandardOutput();
}

// The value of one field of pdfinfo's report, empty when the report lacks it.
QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
    // With the multiline option, ^ and $ match each report line; a line such as "Pages:    2"
    // yields "2".
    const QRegularExpressionMatch value =
        QRegularExpression(QStringLiteral("^%1:[ \\t]+(.*)$").arg(field),
                           QRegularExpression::MultilineOption)
            .match(info);
    return value.hasMatch() ? value.captured(1) : QString();
}

// pdftotext's output for one page in one of its modes.
QString PageText(const QString& pdf, int page, const QString& mode) {
    const QString number = QString::number(page);
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {mode, QStringLiteral("-f"), number, QStringLiteral("-l"),
                                          number, pdf, QStringLiteral("-")}));
}

} // namespace

int PdfPageCount(const QString& pdf) {
    // An empty field converts to 0, which gives 0 pages for an unreadable file.
    return PdfInfoField(pdf, QStringLiteral("Pages")).toInt();
}

QString PdfTitle(const QString& pdf) {
    return PdfInfoField(pdf, QStringLiteral("Title"));
}

std::vector<PdfWord> PdfPageWords(const QString& pdf, int page) {
    const QString boxes = PageText(pdf, page, QStringLiteral("-bbox"));
    // The word text is taken exactly as it stands between the tags, with no entity decoding.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QString PdfPageText(const QString& pdf, int page) {
    return PageText(pdf, page, QStringLiteral("-layout"));
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
         prefix});
    // The image is loaded before the temporary folder goes away; a failed render gives a null
    // image.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
