/*
 * Draws the program's images in code. Canvas starts a grey image, the painters draw on it, and
 * Finish swaps the grey for the button-face colour before making a pixmap. Tool glyphs are drawn
 * on a transparent 19 by 19 image instead, so they need no colour swap. DrawGlyph picks a picture
 * by control name, and any name it does not list falls through to the attenuation arrows.
 */
#include "StateImages.h"

#include "print/LogoMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb NeutralGrey = qRgb(192, 192, 192);

QImage Canvas(QSize size) {
    // RGB32 has no alpha channel, so the pixels are opaque and only their 24 colour bits are
    // compared.
    QImage image(size, QImage::Format_RGB32);
    image.fill(NeutralGrey);
    return image;
}

QPixmap Finish(QImage image, const QColor& buttonFace) {
    // Every pixel that is exactly the neutral grey changes colour, whether it is background or was
    // drawn.
    ReplaceColor(image, NeutralGrey, buttonFace.rgb());
    return QPixmap::fromImage(image);
}

void DrawGlyph(QPainter& p, const QString& name) {
    const QPen outline(Qt::black, 1);
    p.setPen(outline);
    // Names are compared exactly, case included, so "Sbtn_Info" matches only that spelling.
    if (name == QLatin1String("SBtn_Open")) {
        p.setBrush(QColor(230, 200, 80));
        p.drawPolygon(QPolygon({{2, 5}, {7, 5}, {9, 7}, {17, 7}, {17, 16}, {2, 16}}));
    } else if (name == QLatin1String("Sbtn_Info")) {
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(2, 2, 15, 15);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(10, 8, 10, 14);
        p.drawPoint(10, 5);
    } else if (name == QLatin1String("SBtn_Save")) {
        p.setBrush(QColor(40, 60, 140));
        p.drawRect(2, 2, 15, 15);
        p.setBrush(Qt::white);
        p.drawRect(5, 3, 9, 5);
    } else if (name == QLatin1String("SBtn_Print")) {
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 9, 6);
        p.setBrush(Qt::darkGray);
        p.drawRect(2, 8, 15, 6);
        p.setBrush(Qt::white);
        p.drawRect(5, 12, 9, 5);
    } else if (name == QLatin1String("SBtn_2D")) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(2, 2, 15, 15);
        p.drawLine(9, 2, 9, 17);
        p.drawLine(2, 9, 17, 9);
        p.setPen(QPen(Qt::red, 2));
        p.drawEllipse(6, 3, 7, 9);
    } else if (name == QLatin1String("SBtn_EH")) {
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(6, 2, 7, 15);
        p.setBrush(QColor(60, 60, 220));
        p.drawEllipse(2, 6, 15, 7);
    } else if (name == QLatin1String("SBtn_3D")) {
        p.setBrush(QColor(90, 160, 220));
        p.drawPolygon(QPolygon({{2, 6}, {12, 6}, {12, 17}, {2, 17}}));
        p.drawPolygon(QPolygon({{2, 6}, {7, 2}, {17, 2}, {12, 6}}));
        p.drawPolygon(QPolygon({{12, 6}, {17, 2}, {17, 13}, {12, 17}}));
    } else if (name == QLatin1String("SBtn_Cartesian")) {
        p.drawLine(2, 17, 17, 17);
        p.drawLine(2, 2, 2, 17);
        QPainterPath curve(QPointF(3, 15));
        curve.cubicTo(7, 0, 11, 0, 16, 15);
        p.setPen(QPen(Qt::red, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    } else if (name == QLatin1String("SBtn_Cursor")) {
        p.setPen(QPen(QColor(128, 0, 128), 2));
        p.drawLine(9, 17, 3, 2);
        p.setPen(QPen(QColor(0, 255, 0), 2));
        p.drawLine(9, 17, 15, 2);
    } else if (name == QLatin1String("SBtn_Offset")) {
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: the arc starts at twelve o'clock and sweeps
        // 270 degrees counter-clockwise.
        p.drawArc(2, 2, 15, 15, 90 * 16, 270 * 16);
        p.setBrush(Qt::black);
        // The filled arrowhead sits at the arc's starting end, at the top.
        p.drawPolygon(QPolygon({{9, 0}, {13, 2}, {9, 5}}));
    } else if (name == QLatin1String("SBtn_Start")) {
        p.setBrush(QColor(0, 160, 0));
        p.drawPolygon(QPolygon({{4, 2}, {16, 9}, {4, 17}}));
    } else if (name == QLatin1String("SBtn_Stop")) {
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(4, 4, 11, 11);
    } else {
        // Attenuation steps: one arrow down or up, doubled for the 10 dB steps.
        const bool up = name.endsWith(QLatin1String("_p")) || name.endsWith(QLatin1String("_pp"));
        const bool doubled =
            name.endsWith(QLatin1String("_mm")) || name.endsWith(QLatin1String("_pp"));
        p.setBrush(Qt::black);
        const int xs[2] = {doubled ? 1 : 4, 8};
        // A single arrow uses only xs[1], so it spans x 8 to 14; a doubled one adds a second arrow
        // at x 1 to 7.
        for (int i = doubled ? 0 : 1; i < 2; ++i) {
            const int x = xs[i];
            if (up)
                p.drawPolygon(QPolygon({{x, 2}, {x + 6, 6}, {x, 10}}));
            else
                p.drawPolygon(QPolygon({{x + 6, 2}, {x, 6}, {x + 6, 10}}));
        }
    }
}

} // namespace

void ReplaceColor(QImage& image, QRgb from, QRgb to) {
    for (int y = 0; y < image.height(); ++y) {
        // Reading a scan line as QRgb values requires a 32-bit-per-pixel format.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Masking with 0xFFFFFF drops the alpha byte, so only red, green and blue decide a
            // match.
            if ((line[x] & 0xFFFFFF) == (from & 0xFFFFFF))
                line[x] = to;
        }
    }
}

QPixmap LogoImage(QSize size, const QColor& buttonFace) {
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // The logo mark fills a square the height of the image at its left, and the text takes the
    // rest of the width.
    DrawLogoMark(p, QRectF(0, 0, h, h));
    QFont font = p.font();
    font.setBold(true);
    // The font is half the image height but never below 8 px: height 20 gives 10 px, and height 12
    // gives 8 px.
    font.setPixelSize(qMax(8, h / 2));
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(h, 0, size.width() - h, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("ORBITSCAN"));
    p.end();
    return Finish(image, buttonFace);
}

QPixmap ConnectionImage(bool connected, QSize size, const QColor& buttonFace) {
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lamp = connected ? QColor(0, 220, 0) : QColor(120, 0, 0);
    p.setPen(Qt::black);
    p.setBrush(lamp);
    // The lamp's diameter is the height minus 3: a height of 16 gives 13.
    const int d = size.height() - 3;
    p.drawEllipse(QRectF(1.5, 1.5, d, d));
    p.setBrush(connected ? QColor(0, 140, 0) : QColor(90, 90, 90));
    // With height 16 and d 13, the bar starts at x 18.5, runs from y 6 to 10, and ends 2.5 px from
    // the right edge.
    p.drawRect(QRectF(d + 5.5, size.height() / 2.0 - 2, size.width() - d - 8, 4));
    p.end();
    return Finish(image, buttonFace);
}

QIcon ToolGlyph(const QString& buttonName) {
    QImage image(19, 19, QImage::Format_ARGB32);
    // A transparent background lets the glyph sit on any button colour.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlyph(p, buttonName);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}
