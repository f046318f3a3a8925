#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// What poppler's command-line tools read in a PDF file: the real reader's
// view of a printed document.

// Number of pages (pdfinfo); 0 when the file is no readable PDF.
int PdfPageCount(const QString& pdf);
// Text of one page (pdftotext), the columns kept apart by spaces as on the page.
QString PdfPageText(const QString& pdf, int page);
// One page rendered at the given dots per inch (pdftoppm).
QImage PdfPageImage(const QString& pdf, int page, int dpi);
