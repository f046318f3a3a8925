#include "Printing.h"

#include "Cancprn.h"
#include "PageSettings.h"
#include "Pageset.h"
#include "PrintHost.h"
#include "antenna/AntennaText.h"
#include "antenna/AtomicFile.h"
#include "antenna/ExchangeText.h"
#include "graph/Tkwgant.h"
#include "platform/HeldClose.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QBuffer>
#include <QCursor>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>

#include <optional>

namespace {

// A PDF writer that lays its pages out as the printer does, so that both
// report the same page width.
void MatchPrinter(QPdfWriter& writer, const QPrinter& printer, const QString& title) {
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setCreator(QStringLiteral("ORBITSCAN"));
    writer.setTitle(title);
}

// The hourglass over a widget, and the widget's own pointer back afterwards.
class BusyPointer {
public:
    explicit BusyPointer(QWidget& widget) : widget_(widget) {
        if (widget_.testAttribute(Qt::WA_SetCursor))
            own_ = widget_.cursor();
        widget_.setCursor(Qt::WaitCursor);
    }
    ~BusyPointer() {
        if (own_)
            widget_.setCursor(*own_);
        else
            widget_.unsetCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& widget_;
    std::optional<QCursor> own_;
};

} // namespace

TPrinting::TPrinting(TPrintHost& host)
    : QObject(&host.PrintWindow()),
      Frm_CancelPrn(std::make_unique<TFrm_CancelPrn>(Document, host.PrintGraph())), host_(host) {
    // The page setup is not kept between runs.
    PageSettings = TPageSettings{};
}

TPrinting::~TPrinting() = default;

QPrinter& TPrinting::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The name of the print job, and of its file when it goes to one.
        printer_->setDocName(QStringLiteral("ORBITSCAN"));
    }
    return *printer_;
}

void TPrinting::PageSetup() {
    if (!Frm_PageSet) {
        Frm_PageSet = new TFrm_PageSet(&host_.PrintWindow());
        Frm_PageSet->PrintCommand = [this] { Print(); };
    }
    Frm_PageSet->DefaultTitle = host_.PrintSlots()[host_.PrintSelectedSlot()]->AntennaType;
    Frm_PageSet->exec();
}

void TPrinting::PrintSetup() {
    QPageSetupDialog dialog(&Printer(), &host_.PrintWindow());
    dialog.exec();
}

void TPrinting::Print() {
    const BusyPointer busy(host_.PrintGraph());
    QPrintDialog dialog(&Printer(), &host_.PrintWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintOn(Printer());
}

void TPrinting::PrintToPdf() {
    FileDialogRequest request;
    request.save = true;
    request.title = Text(391);
    request.filter = Text(392);
    const TAntenna& folder = *host_.PrintSlots()[host_.PrintSelectedSlot()];
    request.fileName =
        ChangeExtension(QFileInfo(folder.FileName).fileName(), QStringLiteral("pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    const QString chosen = host_.PrintBrowseDialog(request);
    if (chosen.isEmpty())
        return;
    const BusyPointer busy(host_.PrintGraph());
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(Printer().pageLayout());
    pdf.setOutputFileName(chosen);
    PrintOn(pdf);
}

void TPrinting::PrintOn(QPrinter& printer) {
    // The job reads the slots and the graph control between its steps while
    // window messages run: closing the window waits for the job's end.
    const HeldClose closeHold(host_.PrintWindow());
    TGraphAnt& graph = host_.PrintGraph();
    Frm_CancelPrn->show();
    const std::int32_t centreX = graph.CentreX;
    const std::int32_t centreY = graph.CentreY;
    const float radius = graph.Radius;
    printedAt_ = QDateTime::currentDateTime();

    if (PrintableView(host_.PrintViewMode()))
        Produce(printer);

    graph.SetPrintMode(false, true, 5, 30, host_.PrintViewMode(), 0);
    graph.CentreX = centreX;
    graph.CentreY = centreY;
    graph.Radius = radius;
    // A cancel meant for this job must not stop the next 3D drawing on screen.
    graph.Cancel3D = false;
    Frm_CancelPrn->hide();
}

TDocumentResult TPrinting::DrawDocument(QPagedPaintDevice& device, bool pdfFile) {
    const bool colour = PageSettings.Confirmed ? PageSettings.PrintColor != 0 : pdfFile;
    host_.PrintGraph().SetPrintMode(true, colour, PageSettings.PrintDbPerDiv,
                                    PageSettings.PrintDegPerDiv, host_.PrintViewMode(),
                                    device.width());
    TPrintJob job(host_, device, Document, printedAt_);
    return job.PrintView(host_.PrintViewMode());
}

QString TPrinting::DocumentTitle() const {
    const QString title =
        OneLine(PrintedTitle(PageSettings, *host_.PrintSlots()[host_.PrintSelectedSlot()]));
    if (!title.isEmpty())
        return title;
    return QFileInfo(host_.PrintSlots()[host_.PrintSelectedSlot()]->FileName).fileName();
}

void TPrinting::Produce(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        WritePdfFile(printer);
    else
        PrintOnPrinter(printer);
}

void TPrinting::WritePdfFile(QPrinter& printer) {
    const QString target = printer.outputFileName();
    TDocumentResult result = TDocumentResult::NotBegun;
    // The file takes the new document only once it is complete: a cancelled
    // or failed job leaves no half-written file and the previous file as it was.
    const bool written = !target.isEmpty() && WriteFileAtomically(target, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        MatchPrinter(writer, printer, DocumentTitle());
        result = DrawDocument(writer, true);
        return result == TDocumentResult::Done;
    });
    if (!written && result != TDocumentResult::Aborted)
        MessageBox(target + Text(261), Text(250), MB_OK | MB_ICONWARNING);
}

void TPrinting::PrintOnPrinter(QPrinter& printer) {
    // Pages handed to the printing service cannot be taken back. The document
    // is first drawn into memory, where a cancel simply drops it; only a
    // complete document is then drawn again for the printer.
    QBuffer rehearsal;
    rehearsal.open(QIODevice::WriteOnly);
    TDocumentResult result;
    {
        QPdfWriter writer(&rehearsal);
        MatchPrinter(writer, printer, DocumentTitle());
        result = DrawDocument(writer, false);
    }
    if (result == TDocumentResult::Done) {
        Frm_CancelPrn->hide();
        result = DrawDocument(printer, false);
    }
    if (result == TDocumentResult::NotBegun)
        MessageBox(Text(393), Text(250), MB_OK | MB_ICONWARNING);
}
