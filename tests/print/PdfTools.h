#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// What poppler's command-line tools read in a PDF file: the real reader's
// view of a printed document.

// Number of pages (pdfinfo); 0 when the file is no readable PDF.
int PdfPageCount(const QString& pdf);
// The document's Title (pdfinfo); empty when it has none.
QString PdfTitle(const QString& pdf);
// Text of one page (pdftotext), the columns kept apart by spaces as on the page.
QString PdfPageText(const QString& pdf, int page);
// One page rendered at the given dots per inch (pdftoppm).
QImage PdfPageImage(const QString& pdf, int page, int dpi);

// A word of a page and its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
// The words of one page (pdftotext -bbox), in reading order.
std::vector<PdfWord> PdfPageWords(const QString& pdf, int page);
