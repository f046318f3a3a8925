/*
 * Converts the main window's placement to and from its profile text, and fits a stored geometry to
 * the screen area now available.
 */
#include "WindowPlacement.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr char MaximizedMark[] = "maximized";

} // namespace

QString PlacementText(const TWindowPlacement& placement) {
    const QRect& g = placement.Geometry;
    QString text =
        QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    if (placement.Maximized)
        text += QLatin1Char(',') + QLatin1String(MaximizedMark);
    return text;
}

std::optional<TWindowPlacement> ParsePlacement(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() != 4 && parts.size() != 5)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    TWindowPlacement placement;
    if (parts.size() == 5) {
        if (parts[4].trimmed() != QLatin1String(MaximizedMark))
            return std::nullopt;
        placement.Maximized = true;
    }
    // A zero or negative width or height gives no placement; negative left and top are kept, as
    // screens left of or above the primary one have them.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    placement.Geometry = QRect(values[0], values[1], values[2], values[3]);
    return placement;
}

QRect FitPlacement(const QRect& stored, const QSize& minimum, const QRect& available) {
    // The size is raised to the minimum, then capped by the available area but never below the
    // minimum, so the minimum wins on a smaller screen.
    QSize size = stored.size().expandedTo(minimum);
    if (!available.isEmpty())
        size = size.boundedTo(available.size().expandedTo(minimum));
    QRect fitted(stored.topLeft(), size);
    if (available.isEmpty())
        return fitted;
    // The upper bound is the last left edge that keeps the window inside; max keeps it from
    // falling below available.left(): with an area from 0 to 1919 and width 2000, left becomes 0.
    const int left = std::clamp(fitted.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - size.width()));
    const int top = std::clamp(fitted.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - size.height()));
    fitted.moveTo(left, top);
    return fitted;
}
