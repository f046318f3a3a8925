#include "Tkwgant.h"

#include <QPainter>

TGraphAnt::TGraphAnt(QWidget* parent) : QWidget(parent) {
    ResizeBitmap();
}

void TGraphAnt::ResizeBitmap() {
    if (Bitmap.size() == size())
        return;
    Bitmap = QImage(size(), QImage::Format_RGB32);
    Bitmap.fill(Qt::black);
}

void TGraphAnt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Bitmap);
}
