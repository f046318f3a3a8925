/*
 * Places text by its top-left corner rather than Qt's baseline, optionally on a box filled to the
 * text's advance width and font height.
 */
#include "GraphText.h"

#include <QFontMetrics>
#include <QPainter>

void DrawTextAt(QPainter& canvas, int x, int y, const QString& text) {
    // Qt's drawText takes the baseline, so the ascent moves it down.
    canvas.drawText(QPoint(x, y + canvas.fontMetrics().ascent()), text);
}

void DrawTextBoxAt(QPainter& canvas, int x, int y, const QString& text, const QColor& background) {
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background);
    DrawTextAt(canvas, x, y, text);
}
