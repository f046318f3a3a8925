#pragma once

#include "PageLayout.h"

#include <QDateTime>
#include <QPainter>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class TAntenna;
class TGraphAnt;
class TPrintHost;
struct TPrintDocument;

// The views that print: 1 2D polar, 2 E/H, 3 3D, 4 Cartesian. The
// full-screen input data (5) prints nothing.
bool PrintableView(int viewMode);

// How a document ended.
enum class TDocumentResult {
    Done,     // every page drawn and the document ended
    Aborted,  // the user cancelled it: its pages are to be thrown away
    NotBegun, // the device refused to begin a document
};

// The document of one view of the main window on a paged device: the page
// header, the graph drawn by the graph control in print geometry and, for the
// 2D and Cartesian views, a second page with the measurement table of every
// shown plane; the E/H and 3D pages name the selected folder under the title. The graph control
// must be in print mode for the device's page width. Between its steps the job lets window messages
// run, so that the print-cancel window can abort it; an aborted job skips what remains.
class TPrintJob {
public:
    TPrintJob(TPrintHost& host, QPagedPaintDevice& device, TPrintDocument& document,
              const QDateTime& printedAt);

    // The whole document of a printable view.
    TDocumentResult PrintView(int viewMode);

    void PrintGraph2D();
    void PrintGraphEH();
    void PrintGraph3D();
    void PrintCartesian();
    // The polar grid and every shown plane of every slot, later ones over
    // earlier ones.
    void DrawPrintedPolarGraph();
    // The Cartesian axes and every shown plane of every slot.
    void DrawPrintedCartesianGraph();
    // Date, time, title and logo of the current page.
    void PrintPageHeader();
    // The selected folder's file name and antenna type, centred under the title.
    void PrintFolderLine();
    // The measurement table: one block per antenna that shows a plane, framed
    // with the heading band, then the page header.
    void PrintDataPage();
    // The heading band of the measurement table.
    void PrintTableHeader();
    // The x at which text in the current font stands centred between two x
    // positions (either order).
    int CenterTextX(const QString& text, int left, int right);

private:
    // Hourglass on the main window, the window disabled, the document begun;
    // false (the window enabled again) when the device refuses.
    bool BeginDocument();
    void NewPage();
    void EndDocument();
    // Lets pending window messages run; false once the document is aborted.
    bool Continue();
    // "Arial" 8 points, black, plain, for the header and the table.
    void UseTextFont();
    // Height of one line of the header in that font.
    int HeaderLineHeight();
    // The E/H or 3D picture: what draw paints in print geometry, moved below
    // the folder line and cut to the graph's band of the page.
    void DrawBelowHeader(const std::function<void()>& draw);
    const TAntenna& SelectedFolder() const;
    // Width W of the measurement table, in the current font.
    int TableWidth();
    void DrawText(int x, int y, const QString& text);
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth);

    TPrintHost& host_;
    TGraphAnt& graph_;
    QPagedPaintDevice& device_;
    TPrintDocument& document_;
    QDateTime printedAt_;
    TPageLayout layout_;
    QPainter canvas_;
    bool begun_ = false;
};
