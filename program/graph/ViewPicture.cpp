#include "ViewPicture.h"

#include "GraphColors.h"
#include "ReferenceTraces.h"
#include "SlotViews.h"
#include "Tkwgant.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// The same drawing calls on another device, at the image's resolution so
// that every text has the size it has on screen. The background the view
// lays on the image is laid here first, and the picture is cut where the
// image ends.
bool DrawOn(QPaintDevice& device, const QSize& size, const std::function<void(QPainter&)>& draw) {
    QPainter canvas;
    if (!canvas.begin(&device))
        return false;
    const QRect area(QPoint(0, 0), size);
    canvas.setClipRect(area);
    canvas.fillRect(area, ToQColor(clTeal));
    draw(canvas);
    return canvas.end();
}

} // namespace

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

void DrawSlotView(TGraphAnt& graph, QPainter& canvas, int view,
                  const OneBasedArray<TAntenna*, SlotCount>& antennas, int slot) {
    const TPlans& planes = antennas[slot]->Plans;
    switch (view) {
    case 1:
        DrawPolarSlots(graph, canvas, antennas);
        break;
    case 2: {
        // The view ends its image's canvas; the references go on a new one.
        const bool onImage = &canvas == &graph.BitmapCanvas();
        graph.DrawEHView(canvas, planes[1].Data, planes[2].Data, planes[1].Empty, planes[2].Empty);
        DrawEHReferences(graph, onImage ? graph.BitmapCanvas() : canvas, planes);
        break;
    }
    case 3:
        if (planes[1].Empty || planes[2].Empty)
            graph.Draw3DAxes(canvas);
        else
            graph.Draw3DView(canvas, planes[1].Data, planes[2].Data, planes[1].MSP);
        break;
    case 4:
        DrawCartesianSlots(graph, canvas, antennas);
        break;
    default:
        break;
    }
}

bool WriteViewPicture(QIODevice& file, TPictureFormat format, TGraphAnt& graph,
                      const QString& title, const std::function<void(QPainter&)>& draw) {
    // SVG and PDF are drawn again in the control's own coordinates; the PNG
    // keeps the screen's device pixels.
    const QSize size = graph.Bitmap.deviceIndependentSize().toSize();
    const int dpi = graph.Bitmap.logicalDpiX();
    switch (format) {
    case TPictureFormat::Png:
        return graph.Bitmap.save(&file, "PNG");
    case TPictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(dpi);
        svg.setTitle(title);
        return DrawOn(svg, size, draw);
    }
    case TPictureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setResolution(dpi);
        const QSizeF points(size.width() * 72.0 / dpi, size.height() * 72.0 / dpi);
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("ORBITSCAN"));
        pdf.setTitle(title);
        return DrawOn(pdf, size, draw);
    }
    case TPictureFormat::Unknown:
        break;
    }
    return false;
}
