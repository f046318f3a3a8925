/*
 * Prints the current view through a painter on a paged device, one document per PrintView call.
 * The job begins the document, draws the header and the view, adds a data page for the polar and
 * Cartesian views, then ends the document. The document's Open and Aborted flags are shared with
 * the cancel window, whose click is handled when Continue runs pending window messages. Once the
 * document is aborted, later steps are skipped, but EndDocument still runs on every path that
 * began.
 */
#include "Print.h"

#include "PrintDocument.h"
#include "PrintHost.h"
#include "graph/GraphLegend.h"
#include "graph/ReferenceTraces.h"
#include "graph/SlotSpreads.h"
#include "graph/SlotViews.h"
#include "graph/Tkwgant.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QWidget>

namespace {

// White, the acquisition trace's colour on the teal screen, would not show on
// white paper: such a trace prints black.
TColor PaperColour(TColor colour) {
    return colour == clWhite ? clBlack : colour;
}

} // namespace

bool PrintableView(int viewMode) {
    // Exactly the modes PrintView has a case for.
    return viewMode >= 1 && viewMode <= 4;
}

TPrintJob::TPrintJob(TPrintHost& host, QPagedPaintDevice& device, TPrintDocument& document,
                     const QDateTime& printedAt)
    : host_(host), graph_(host.PrintGraph()), device_(device), document_(document),
      printedAt_(printedAt), layout_(device.width()) {}

TDocumentResult TPrintJob::PrintView(int viewMode) {
    switch (viewMode) {
    case 1:
        PrintGraph2D();
        break;
    case 2:
        PrintGraphEH();
        break;
    case 3:
        PrintGraph3D();
        break;
    case 4:
        PrintCartesian();
        break;
    default:
        break;
    }
    // Only BeginDocument sets begun_; a device the painter cannot begin on leaves the result
    // NotBegun.
    if (!begun_)
        return TDocumentResult::NotBegun;
    return document_.Aborted ? TDocumentResult::Aborted : TDocumentResult::Done;
}

bool TPrintJob::BeginDocument() {
    QWidget& window = host_.PrintWindow();
    // The window is disabled for the whole job, so the user cannot act on it while window messages
    // run in between steps.
    window.setCursor(Qt::WaitCursor);
    window.setEnabled(false);
    // Cleared before begin so that a cancel from an earlier job cannot stop this one.
    document_.Aborted = false;
    begun_ = canvas_.begin(&device_);
    if (!begun_) {
        window.setEnabled(true);
        window.unsetCursor();
        return false;
    }
    // Open is set only after a successful begin, so a Cancel before then just hides its window.
    document_.Open = true;
    return true;
}

void TPrintJob::NewPage() {
    // Once the document is aborted, no further page is started.
    if (Continue())
        device_.newPage();
}

void TPrintJob::EndDocument() {
    // Ends the painter and gives the window back on every begun path, aborted or not.
    canvas_.end();
    document_.Open = false;
    QWidget& window = host_.PrintWindow();
    window.setEnabled(true);
    window.unsetCursor();
}

bool TPrintJob::Continue() {
    // Lets the cancel window's click run, which may set Aborted.
    QCoreApplication::processEvents();
    return !document_.Aborted;
}

// Each step below is a point where the job lets window messages run and
// stops once the document is aborted; the document is ended all the same.

void TPrintJob::PrintGraph2D() {
    if (!BeginDocument())
        return;
    PrintPageHeader();
    DrawPrintedPolarGraph();
    NewPage();
    PrintDataPage();
    EndDocument();
}

const TAntenna& TPrintJob::SelectedFolder() const {
    return *host_.PrintSlots()[host_.PrintSelectedSlot()];
}

void TPrintJob::PrintGraphEH() {
    if (!BeginDocument())
        return;
    PrintPageHeader();
    PrintFolderLine();
    const TPlans& planes = SelectedFolder().Plans;
    if (Continue())
        DrawBelowHeader([&] {
            graph_.DrawEHView(canvas_, planes[1].Data, planes[2].Data, planes[1].Empty,
                              planes[2].Empty);
            DrawEHReferences(graph_, canvas_, planes);
        });
    EndDocument();
}

void TPrintJob::PrintGraph3D() {
    if (!BeginDocument())
        return;
    PrintPageHeader();
    PrintFolderLine();
    // On paper the surface is built from both planes even when one of them
    // is empty: its levels are then all zero.
    const TPlans& planes = SelectedFolder().Plans;
    if (Continue())
        DrawBelowHeader(
            [&] { graph_.Draw3DView(canvas_, planes[1].Data, planes[2].Data, planes[1].MSP); });
    EndDocument();
}

void TPrintJob::DrawBelowHeader(const std::function<void()>& draw) {
    const int top = layout_.GraphTop(HeaderLineHeight());
    canvas_.save();
    // With a 100-pixel header line and u = 6.5, GraphTop is 117 + 100 + 100 = 317, so the band is
    // 5980 - 317 = 5663 pixels tall.
    canvas_.setClipRect(QRect(0, top, layout_.PageWidth(), layout_.DateTimeY() - top));
    // The graph draws as if its top were at 0; restore afterwards undoes both the clip and the
    // shift.
    canvas_.translate(0, top);
    draw();
    canvas_.restore();
}

void TPrintJob::PrintCartesian() {
    if (!BeginDocument())
        return;
    PrintPageHeader();
    DrawPrintedCartesianGraph();
    NewPage();
    PrintDataPage();
    EndDocument();
}

void TPrintJob::DrawPrintedPolarGraph() {
    if (!Continue())
        return;
    graph_.DrawPolarGrid(canvas_);
    DrawSlotSpreads(graph_, canvas_, host_.PrintSlots(), TMarkedView::Polar);
    // The acquisition slot prints like the folders; later slots and planes
    // print over earlier ones.
    for (const TAntenna* antenna : host_.PrintSlots()) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Visible || plan.Empty)
                continue;
            // Checked before each trace, so a cancel stops between traces and leaves the rest
            // undrawn.
            if (!Continue())
                return;
            graph_.DrawPolarPattern(canvas_, plan.Data, 1, PaperColour(plan.Color));
        }
    }
    DrawSlotReferences(graph_, canvas_, host_.PrintSlots(), TMarkedView::Polar);
    DrawSlotMarks(graph_, canvas_, host_.PrintSlots(), TMarkedView::Polar);
    DrawSlotLegend(graph_, canvas_, host_.PrintSlots(), TLegendView::Polar);
}

void TPrintJob::DrawPrintedCartesianGraph() {
    if (!Continue())
        return;
    // Same layering as the polar graph: axes, spreads, traces, references, marks, legend.
    graph_.DrawCartesianAxes(canvas_);
    DrawSlotSpreads(graph_, canvas_, host_.PrintSlots(), TMarkedView::Cartesian);
    for (const TAntenna* antenna : host_.PrintSlots()) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Visible || plan.Empty)
                continue;
            if (!Continue())
                return;
            graph_.DrawCartesianPattern(canvas_, plan.Data, PaperColour(plan.Color));
        }
    }
    DrawSlotReferences(graph_, canvas_, host_.PrintSlots(), TMarkedView::Cartesian);
    DrawSlotMarks(graph_, canvas_, host_.PrintSlots(), TMarkedView::Cartesian);
    DrawSlotLegend(graph_, canvas_, host_.PrintSlots(), TLegendView::Cartesian);
}
