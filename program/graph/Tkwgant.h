#pragma once

#include <QImage>
#include <QWidget>

// The pattern graph control. It keeps its picture in its own off-screen image
// (Bitmap) and only copies it to the screen when painted.
class TGraphAnt : public QWidget {
    Q_OBJECT
public:
    explicit TGraphAnt(QWidget* parent = nullptr);

    QImage Bitmap;

    // Gives the off-screen image the control's size.
    void ResizeBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;
};
