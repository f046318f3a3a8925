#pragma once

#include <QColor>
#include <QString>

class QPainter;

// Text in the painter's font and pen with its top-left corner at (x, y), the
// background left as it is.
void DrawTextAt(QPainter& canvas, int x, int y, const QString& text);

// The same text on a box of its width and height filled with the background.
void DrawTextBoxAt(QPainter& canvas, int x, int y, const QString& text, const QColor& background);
