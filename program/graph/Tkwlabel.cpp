/*
 * Draws the label's text through the base class, then a one-pixel black frame along the widget's
 * outer edge.
 */
#include "Tkwlabel.h"

#include <QPainter>

Kwlabel::Kwlabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void Kwlabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    const QPoint frame[] = {
        {0, 0}, {width() - 1, 0}, {width() - 1, height() - 1}, {0, height() - 1}, {0, 0}};
    painter.drawPolyline(frame, 5);
}
