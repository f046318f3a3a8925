/*
 * Sets up the graph control's geometry, its off-screen image and the one painter shared for
 * drawing on it, and switches between screen and printer settings. BitmapCanvas opens that painter
 * on Bitmap on first use and EndCanvas closes it; InitView, ResizeBitmap, Paint and FreeResources
 * each close it before Bitmap is replaced, copied or freed.
 */
#include "Tkwgant.h"

#include "GraphColors.h"
#include "platform/Rounding.h"

#include <QPainter>

#include <cmath>

TGraphAnt::TGraphAnt(QWidget* owner) : QWidget(owner) {
    Cursors[1] = new TCursor(this);
    Cursors[2] = new TCursor(this);
    SetViewAngles(Elevation, Azimuth);
}

TGraphAnt::~TGraphAnt() = default;

void TGraphAnt::SetZeroAt(TZeroAt value) {
    if (value == zeroAt_)
        return;
    zeroAt_ = value;
    // Indexed by the enum's value, so this order must match TZeroAt's.
    constexpr int zeroAngles[] = {270, 180, 90, 0}; // top, left, bottom, right
    ZeroAngle = zeroAngles[value];
}

void TGraphAnt::SetRotation(TRotation value) {
    rotation_ = value;
    RotSign = value == cClockwise ? 1 : -1;
}

QPainter& TGraphAnt::BitmapCanvas() {
    if (!canvas_)
        canvas_ = std::make_unique<QPainter>(&Bitmap);
    return *canvas_;
}

void TGraphAnt::EndCanvas() {
    canvas_.reset();
}

void TGraphAnt::InitView() {
    // Half the width, truncated, less a 6 pixel margin: a width of 401 gives 200 - 6 = 194.
    Radius = static_cast<float>(std::trunc(width() * 0.5) - 6);
    CentreX = Round(width() * 0.5);
    CentreY = Round(height() * 0.5);
    EndCanvas();
    Bitmap = NewBitmap();
    ClearView();
    DrawPolarGrid(BitmapCanvas());
    Cursors[1]->Place(CentreX, CentreY, 345, clPurple);
    Cursors[2]->Place(CentreX, CentreY, 15, clLime);
    Cancel3D = false;
}

void TGraphAnt::FitView() {
    Radius = static_cast<float>(std::trunc(width() * 0.5) - 6);
    CentreX = Round(width() * 0.5);
    CentreY = Round(height() * 0.5);
    ResizeBitmap();
    // Only the centres move; each cursor keeps its angle.
    for (TCursor* cursor : Cursors) {
        cursor->CentreX = CentreX;
        cursor->CentreY = CentreY;
    }
}

void TGraphAnt::ClearView() {
    BitmapCanvas().fillRect(Bitmap.rect(), ToQColor(clTeal));
}

void TGraphAnt::Paint() {
    EndCanvas();
    repaint();
}

void TGraphAnt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Bitmap);
}

void TGraphAnt::FreeResources() {
    EndCanvas();
    Bitmap = QImage();
    for (TCursor*& cursor : Cursors) {
        delete cursor;
        cursor = nullptr;
    }
}

QImage TGraphAnt::NewBitmap() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void TGraphAnt::ResizeBitmap() {
    const qreal ratio = devicePixelRatioF();
    // Nothing to do when the image already has the size in device pixels and the ratio. Otherwise
    // the old picture is copied to the top left of a teal-filled new image.
    if (Bitmap.size() == size() * ratio && Bitmap.devicePixelRatio() == ratio)
        return;
    EndCanvas();
    QImage resized = NewBitmap();
    resized.fill(ToQColor(clTeal));
    QPainter(&resized).drawImage(0, 0, Bitmap);
    Bitmap = resized;
}

void TGraphAnt::SetPrintMode(bool print, bool colourPrint, int dbStep, int degreeStep, int view,
                             int pageWidth) {
    PrintMode = print;
    if (print) {
        PageWidth = pageWidth;
        // Print geometry on a page 4800 units wide: pageWidth 2400 gives unit 0.5, centre (1200,
        // 1050), radius 900. View 3 keeps the current Radius.
        const double unit = pageWidth * (1.0 / 4800);
        CentreX = Round(unit * 2400);
        CentreY = Round(unit * 2100);
        if (view != 3)
            Radius = static_cast<float>(unit * 1800);
        SpokeStep = degreeStep;
        RingStep = dbStep;
        ColourPrint = colourPrint;
    } else {
        SpokeStep = 30;
        RingStep = 5;
        ColourPrint = true;
    }
}
