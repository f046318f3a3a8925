#include "RenderCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "antenna/AtomicFile.h"
#include "graph/GraphColors.h"
#include "graph/ReferenceTraces.h"
#include "graph/SlotViews.h"
#include "graph/Tkwgant.h"
#include "platform/ProgramFonts.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

enum class TPictureFormat { Unknown, Png, Svg, Pdf };

TPictureFormat PictureFormatOf(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("png"))
        return TPictureFormat::Png;
    if (extension == QLatin1String("svg"))
        return TPictureFormat::Svg;
    if (extension == QLatin1String("pdf"))
        return TPictureFormat::Pdf;
    return TPictureFormat::Unknown;
}

QString ViewName(TRenderView view) {
    switch (view) {
    case TRenderView::Polar:
        return QStringLiteral("2D polar");
    case TRenderView::EH:
        return QStringLiteral("E/H");
    case TRenderView::ThreeD:
        return QStringLiteral("3D");
    case TRenderView::Cartesian:
        break;
    }
    return QStringLiteral("Cartesian");
}

// The program's seven slots: the opened antenna in its own, the others empty.
class ProgramSlots {
public:
    ProgramSlots(TAntenna& antenna, int slot) {
        for (int s = 1; s <= SlotCount; ++s) {
            empty_[s].Reset(nullptr, QString(), s);
            slots_[s] = s == slot ? &antenna : &empty_[s];
        }
    }
    const OneBasedArray<TAntenna*, SlotCount>& Slots() const { return slots_; }

private:
    OneBasedArray<TAntenna, SlotCount> empty_;
    OneBasedArray<TAntenna*, SlotCount> slots_;
};

// The drawing calls of the main window's redraw of the view, on canvas.
void DrawView(TGraphAnt& graph, QPainter& canvas, TRenderView view,
              const OneBasedArray<TAntenna*, SlotCount>& antennas, int slot) {
    const TPlans& planes = antennas[slot]->Plans;
    switch (view) {
    case TRenderView::Polar:
        DrawPolarSlots(graph, canvas, antennas);
        break;
    case TRenderView::Cartesian:
        DrawCartesianSlots(graph, canvas, antennas);
        break;
    case TRenderView::EH: {
        // The view ends its image's canvas; the references go on a new one.
        const bool onImage = &canvas == &graph.BitmapCanvas();
        graph.DrawEHView(canvas, planes[1].Data, planes[2].Data, planes[1].Empty, planes[2].Empty);
        DrawEHReferences(graph, onImage ? graph.BitmapCanvas() : canvas, planes);
        break;
    }
    case TRenderView::ThreeD:
        // The window draws the bare axes for a folder with an empty plane.
        if (planes[1].Empty || planes[2].Empty)
            graph.Draw3DAxes(canvas);
        else
            graph.Draw3DView(canvas, planes[1].Data, planes[2].Data, planes[1].MSP);
        break;
    }
}

class Picture {
public:
    Picture(const TRenderRequest& request, const OpenedAntenna& opened)
        : request_(request), slots_(*opened.antenna, opened.slot), slot_(opened.slot) {
        graph_.resize(request.size, request.size);
        graph_.InitView();
        graph_.PatternMarksShown = request.marks;
    }

    // The graph's own image, drawn as on screen.
    bool WritePng(QIODevice& file) {
        DrawView(graph_, graph_.BitmapCanvas(), request_.view, slots_.Slots(), slot_);
        graph_.Paint();
        return graph_.Bitmap.save(&file, "PNG");
    }

    bool WriteSvg(QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(request_.size, request_.size));
        svg.setViewBox(QRect(0, 0, request_.size, request_.size));
        svg.setResolution(graph_.Bitmap.logicalDpiX());
        svg.setTitle(Title());
        return DrawOn(svg);
    }

    bool WritePdf(QIODevice& file) {
        QPdfWriter pdf(&file);
        const int dpi = graph_.Bitmap.logicalDpiX();
        pdf.setResolution(dpi);
        const double points = request_.size * 72.0 / dpi;
        pdf.setPageSize(
            QPageSize(QSizeF(points, points), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("ORBITSCAN"));
        pdf.setTitle(Title());
        return DrawOn(pdf);
    }

private:
    QString Title() const {
        return QStringLiteral("%1, %2 view")
            .arg(QFileInfo(request_.input).fileName(), ViewName(request_.view));
    }

    // The same drawing calls on another device, at the image's resolution so
    // that every text has the size it has on screen. The background the view
    // lays on the image is laid here first, and the picture is cut where the
    // image ends.
    bool DrawOn(QPaintDevice& device) {
        QPainter canvas;
        if (!canvas.begin(&device))
            return false;
        const QRect area(0, 0, request_.size, request_.size);
        canvas.setClipRect(area);
        canvas.fillRect(area, ToQColor(clTeal));
        DrawView(graph_, canvas, request_.view, slots_.Slots(), slot_);
        return canvas.end();
    }

    const TRenderRequest& request_;
    ProgramSlots slots_;
    int slot_;
    TGraphAnt graph_;
};

} // namespace

int RunRender(const TRenderRequest& request, MessagesToStandardError& messages) {
    const TPictureFormat format = PictureFormatOf(request.output);
    if (format == TPictureFormat::Unknown) {
        ReportError(QStringLiteral("%1: cannot tell the picture format: the name must end in "
                                   ".png, .svg or .pdf")
                        .arg(request.output));
        return 1;
    }
    const std::optional<OpenedAntenna> opened = ReadAntennaFile(request.input, messages);
    if (!opened)
        return 1;
    UseProgramFonts();
    if (ProgramFontFamily().isEmpty())
        ReportError(QStringLiteral("no font of the program found (install fonts-liberation2 or "
                                   "fonts-dejavu-core): texts may show as empty boxes"));
    Picture picture(request, *opened);
    const bool written = WriteFileAtomically(request.output, [&](QIODevice& file) {
        switch (format) {
        case TPictureFormat::Png:
            return picture.WritePng(file);
        case TPictureFormat::Svg:
            return picture.WriteSvg(file);
        case TPictureFormat::Pdf:
            return picture.WritePdf(file);
        case TPictureFormat::Unknown:
            break;
        }
        return false;
    });
    if (!written) {
        ReportError(QStringLiteral("%1: cannot be written").arg(request.output));
        return 1;
    }
    return 0;
}
