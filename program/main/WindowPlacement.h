#pragma once

#include <QRect>
#include <QString>

#include <optional>

// The main window's place and size as the profile file keeps them: the
// normal (not maximised) geometry as "left,top,width,height", followed by
// ",maximized" when the window was maximised.
struct TWindowPlacement {
    QRect Geometry;
    bool Maximized = false;
};

QString PlacementText(const TWindowPlacement& placement);
// Nothing for a text that is not four whole numbers (and the optional mark)
// or that gives an empty size.
std::optional<TWindowPlacement> ParsePlacement(const QString& text);

// A stored geometry made fit to show: at least the minimum size, at most the
// available area, and moved inside that area so that a window stored on a
// screen that is gone comes back where it can be reached.
QRect FitPlacement(const QRect& stored, const QSize& minimum, const QRect& available);
