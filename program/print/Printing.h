#pragma once

#include "Print.h"
#include "PrintDocument.h"

#include <QObject>
#include <QPrinter>

#include <memory>

class TFrm_CancelPrn;
class TFrm_PageSet;
class TPrintHost;

// The main window's printing: the printer the print dialogs choose and set
// up, the page setup and print-cancel windows, and the print command that puts
// the shown view on paper or into a PDF file. It lives as long as the main
// window, which owns it.
class TPrinting : public QObject {
public:
    explicit TPrinting(TPrintHost& host);
    ~TPrinting() override;

    // The printer the dialogs choose and set up, at its high resolution;
    // made on first use.
    QPrinter& Printer();
    TPrintDocument Document;
    // Made when the page setup is first asked for, not at start.
    TFrm_PageSet* Frm_PageSet = nullptr;
    std::unique_ptr<TFrm_CancelPrn> Frm_CancelPrn;

    // Pa&ge Setup...: the page setup dialog, modal.
    void PageSetup();
    // Pri&nt Setup...: paper, orientation and margins of Printer().
    void PrintSetup();
    // &Print...: the print dialog, then the document on the printer chosen.
    void Print();
    // Print to PDF...: the save dialog, then the document into that file.
    void PrintToPdf();
    // The print command once a printer is chosen: the print-cancel window,
    // the graph control in print mode for the printer's page width, the
    // document of the shown view, and the control back in screen mode with
    // its centre and radius. A document that goes into a PDF file replaces
    // the file only once it is complete. Closing the main window meanwhile is
    // held until the job has ended (or been cancelled), then goes through.
    void PrintOn(QPrinter& printer);

private:
    // The document on the printer's output: a PDF file or the printer itself.
    void Produce(QPrinter& printer);
    void WritePdfFile(QPrinter& printer);
    void PrintOnPrinter(QPrinter& printer);
    // The document of the shown view on one device; pdfFile: it goes into a
    // PDF file, which prints in colour until the page setup says otherwise.
    TDocumentResult DrawDocument(QPagedPaintDevice& device, bool pdfFile);
    // The Title a PDF file of the printout carries: the page title on one
    // line, else the selected folder's file name.
    QString DocumentTitle() const;

    TPrintHost& host_;
    std::unique_ptr<QPrinter> printer_;
    QDateTime printedAt_;
};
