#include "GraphLegend.h"

#include "Angles.h"
#include "CartesianFrame.h"
#include "GraphColors.h"
#include "StillLayer.h"
#include "Tkwgant.h"
#include "platform/Rounding.h"
#include "platform/Textes.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

QString PlaneName(const TAntenna& antenna, int plane) {
    if (antenna.EHPlanes)
        return plane == 1 ? QStringLiteral("E") : QStringLiteral("H");
    return QString::number(plane);
}

QString FolderName(const TAntenna& antenna, int slot) {
    if (slot == 1)
        return Text(156);
    // The name after the last folder separator of either kind.
    const QString& path = antenna.FileName;
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Calls visit with each point of every shown trace, to keep the legend off
// them.
template <typename Visit>
void ForEachTracePoint(const TGraphAnt& graph, const OneBasedArray<TAntenna*, SlotCount>& antennas,
                       TLegendView view, const CartesianFrame& frame, Visit visit) {
    const TWholeDegrees& trig = WholeDegrees();
    for (const TAntenna* antenna : antennas) {
        for (const TPlan& plan : antenna->Plans) {
            if (!plan.Shown())
                continue;
            if (view == TLegendView::Cartesian) {
                for (int i = 0; i < AngleCount; ++i) {
                    const Point2 p = CartesianPoint(frame, plan.Data, i);
                    visit(QPointF(p.x, p.y));
                }
                continue;
            }
            // The pattern angle shown at screen angle i moves by RotSign with i.
            int angle = PatternAngleAtScreen(graph.RotSign, graph.ZeroAngle, 0);
            for (int i = 0; i < AngleCount; ++i) {
                const double rho = (BoundedLevel(plan.Data[angle]) / 30.0 + 1) * graph.Radius;
                visit(
                    QPointF(graph.CentreX + rho * trig.Cos[i], graph.CentreY + rho * trig.Sin[i]));
                angle = NextAngle(angle, graph.RotSign);
            }
        }
    }
}

} // namespace

std::vector<TLegendLine> LegendLines(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    std::vector<TLegendLine> lines;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            const TPlan& plan = antenna.Plans[plane];
            if (!plan.Shown())
                continue;
            QString text = FolderName(antenna, slot);
            if (slot != 1)
                text += QLatin1Char(' ') + PlaneName(antenna, plane);
            lines.push_back({plan.Color, text});
        }
    }
    return lines;
}

namespace {

// The four corners of area a box of the given size may take, in the order
// they are tried.
std::array<QRect, 4> Corners(const QRect& area, const QSize& box) {
    return {QRect(area.topLeft(), box),
            QRect(QPoint(area.right() + 1 - box.width(), area.top()), box),
            QRect(QPoint(area.left(), area.bottom() + 1 - box.height()), box),
            QRect(QPoint(area.right() + 1 - box.width(), area.bottom() + 1 - box.height()), box)};
}

// Counts for each corner the points it covers, edges included. The corners
// are laid out as Corners lays them: 0 and 2 share their columns, 1 and 3
// theirs; 0 and 1 share their rows, 2 and 3 theirs. So a point is tested
// against two columns and two rows, not four boxes.
class CornerCover {
public:
    explicit CornerCover(const std::array<QRect, 4>& corners)
        : left_(Span(QRectF(corners[0]).left(), QRectF(corners[0]).right())),
          right_(Span(QRectF(corners[1]).left(), QRectF(corners[1]).right())),
          top_(Span(QRectF(corners[0]).top(), QRectF(corners[0]).bottom())),
          bottom_(Span(QRectF(corners[2]).top(), QRectF(corners[2]).bottom())) {}
    void operator()(const QPointF& p) {
        const bool left = left_.Holds(p.x());
        const bool right = right_.Holds(p.x());
        const bool top = top_.Holds(p.y());
        const bool bottom = bottom_.Holds(p.y());
        counts_[0] += left && top;
        counts_[1] += right && top;
        counts_[2] += left && bottom;
        counts_[3] += right && bottom;
    }
    const std::array<long, 4>& Counts() const { return counts_; }

private:
    // A closed stretch of one coordinate; never holds a NaN.
    struct Span {
        Span(double from, double to) : from(from), to(to) {}
        bool Holds(double v) const { return v >= from && v <= to; }
        double from;
        double to;
    };
    Span left_;
    Span right_;
    Span top_;
    Span bottom_;
    std::array<long, 4> counts_{};
};

std::array<long, 4> Covered(const std::array<QRect, 4>& corners,
                            const std::vector<QPointF>& points) {
    CornerCover cover(corners);
    for (const QPointF& p : points)
        cover(p);
    return cover.Counts();
}

// What each corner covers of the shown traces of the antennas.
std::array<long, 4> TracesCovered(const std::array<QRect, 4>& corners, const TGraphAnt& graph,
                                  const OneBasedArray<TAntenna*, SlotCount>& antennas,
                                  TLegendView view, const CartesianFrame& frame) {
    CornerCover cover(corners);
    ForEachTracePoint(graph, antennas, view, frame, [&](const QPointF& p) { cover(p); });
    return cover.Counts();
}

QRect Fewest(const std::array<QRect, 4>& corners, const std::array<long, 4>& covered) {
    std::size_t best = 0;
    for (std::size_t c = 1; c < corners.size(); ++c)
        if (covered[c] < covered[best])
            best = c;
    return corners[best];
}

// How the legend is laid out in the graph's current geometry.
struct LegendStyle {
    bool paper = false;
    double unit = 1.0; // a screen pixel, or its share of the printed page
    int swatch = 0;
    int pad = 0;
};

// The legend's box with its lines, its top-left corner at place's.
void PaintLegend(QPainter& canvas, const QRect& place, const std::vector<TLegendLine>& lines,
                 const LegendStyle& style, bool colourPrint, int textWidth, int lineHeight) {
    const bool paper = style.paper;
    const QColor background = paper ? QColor(Qt::white) : ToQColor(clTeal);
    const QColor ink = paper ? QColor(Qt::black) : QColor(Qt::white);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.fillRect(place, background);
    canvas.setPen(QPen(paper ? ink : ToQColor(clSilver), paper ? Round(style.unit) : 1));
    canvas.drawRect(place.adjusted(0, 0, -1, -1));
    int y = place.top() + style.pad;
    for (const TLegendLine& line : lines) {
        // On paper as the printed trace: black, or its colour with white
        // turned black.
        const TColor paperColour = line.Colour == clWhite ? clBlack : line.Colour;
        const QColor colour = !paper        ? ToQColor(line.Colour)
                              : colourPrint ? ToQColor(paperColour)
                                            : QColor(Qt::black);
        const int middle = y + lineHeight / 2;
        canvas.setPen(QPen(colour, paper ? Round(2 * style.unit) : 2));
        canvas.drawLine(place.left() + style.pad, middle, place.left() + style.pad + style.swatch,
                        middle);
        canvas.setPen(ink);
        canvas.drawText(
            QRect(place.left() + style.pad * 2 + style.swatch, y, textWidth, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, line.Text);
        y += lineHeight;
    }
}

// The legend's box for its lines in a font of the given metrics, and the
// width of its longest text.
struct LegendBox {
    QSize size;
    int textWidth = 0;
};

LegendBox MeasureLegend(const QFontMetrics& metrics, const std::vector<TLegendLine>& lines,
                        const LegendStyle& style) {
    LegendBox box;
    for (const TLegendLine& line : lines)
        box.textWidth = std::max(box.textWidth, metrics.horizontalAdvance(line.Text));
    box.size = QSize(style.pad * 3 + style.swatch + box.textWidth,
                     style.pad * 2 + metrics.height() * static_cast<int>(lines.size()));
    return box;
}

QFont LegendFont(bool paper) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(paper ? 8 : 7);
    return font;
}

// The legend's picture on the screen, drawn again only when its lines or
// the screen's pixel ratio changed.
const QImage& ScreenLegend(TLegendCache& cache, const std::vector<TLegendLine>& lines,
                           const LegendStyle& style, double ratio) {
    if (!cache.Picture.isNull() && cache.Lines == lines && cache.PixelRatio == ratio)
        return cache.Picture;
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDevicePixelRatio(ratio);
    QPainter measuring(&probe);
    measuring.setFont(LegendFont(false));
    const QFontMetrics metrics = measuring.fontMetrics();
    measuring.end();
    const LegendBox box = MeasureLegend(metrics, lines, style);
    QImage picture(box.size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter canvas(&picture);
    canvas.setFont(LegendFont(false));
    PaintLegend(canvas, QRect(QPoint(0, 0), box.size), lines, style, false, box.textWidth,
                metrics.height());
    canvas.end();
    cache.Lines = lines;
    cache.PixelRatio = ratio;
    cache.Picture = picture;
    cache.StillGeneration = std::numeric_limits<std::uint64_t>::max(); // to be counted
    return cache.Picture;
}

} // namespace

QRect LegendCorner(const QRect& area, const QSize& box, const std::vector<QPointF>& tracePoints) {
    const std::array<QRect, 4> corners = Corners(area, box);
    return Fewest(corners, Covered(corners, tracePoints));
}

void DrawSlotLegend(TGraphAnt& graph, QPainter& canvas,
                    const OneBasedArray<TAntenna*, SlotCount>& antennas, TLegendView view) {
    if (!graph.LegendShown)
        return;
    const std::vector<TLegendLine> lines = LegendLines(antennas);
    if (lines.empty())
        return;

    LegendStyle style;
    style.paper = graph.PrintMode;
    style.unit = style.paper ? graph.PageWidth * (1.0 / 4800) * 6.5 : 1.0;
    style.swatch = Round(14 * style.unit);
    style.pad = Round(3 * style.unit);
    const double unit = style.unit;
    const int chartWidth =
        style.paper ? Round(graph.PageWidth * (1.0 / 4800) * 3016) : graph.width();
    const CartesianFrame frame =
        CartesianFrameOf(graph.CentreX, graph.CentreY, chartWidth, style.paper ? 12 : 10);
    const int half = Round(graph.Radius + 6 * unit);
    const QRect area =
        view == TLegendView::Cartesian
            ? QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom))
                  .adjusted(Round(2 * unit), Round(2 * unit), -Round(2 * unit), -Round(2 * unit))
            : QRect(graph.CentreX - half, graph.CentreY - half, 2 * half, 2 * half)
                  .adjusted(Round(2 * unit), Round(2 * unit), -Round(2 * unit), -Round(2 * unit));

    if (!style.paper && canvas.device() == &graph.Bitmap) {
        // On screen the kept picture goes to the corner. What it covers of
        // the still slots' traces is counted once per still picture; the
        // acquisition's traces are counted each time.
        TLegendCache& cache = graph.LegendCache;
        const QImage& picture = ScreenLegend(cache, lines, style, graph.Bitmap.devicePixelRatio());
        const std::array<QRect, 4> corners =
            Corners(area, picture.deviceIndependentSize().toSize());
        if (cache.StillGeneration != graph.StillLayer.Generation() || cache.View != view ||
            cache.Area != area) {
            cache.StillCovered = TracesCovered(corners, graph, StillSlots(antennas), view, frame);
            cache.StillGeneration = graph.StillLayer.Generation();
            cache.View = view;
            cache.Area = area;
        }
        std::array<long, 4> covered =
            TracesCovered(corners, graph, LiveSlots(antennas), view, frame);
        for (std::size_t c = 0; c < covered.size(); ++c)
            covered[c] += cache.StillCovered[c];
        canvas.drawImage(Fewest(corners, covered).topLeft(), picture);
        return;
    }

    canvas.save();
    canvas.setFont(LegendFont(style.paper));
    const QFontMetrics metrics = canvas.fontMetrics();
    const LegendBox box = MeasureLegend(metrics, lines, style);
    const std::array<QRect, 4> corners = Corners(area, box.size);
    const QRect place = Fewest(corners, TracesCovered(corners, graph, antennas, view, frame));
    PaintLegend(canvas, place, lines, style, graph.ColourPrint, box.textWidth, metrics.height());
    canvas.restore();
}
