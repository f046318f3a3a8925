#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// The program's own images, drawn in code. Each is drawn on the neutral grey
// (192, 192, 192) that the window then turns into its button-face colour.

// In an image, every pixel of colour from becomes colour to.
void ReplaceColor(QImage& image, QRgb from, QRgb to);

// The logo of the tool bar.
QPixmap LogoImage(QSize size, const QColor& buttonFace);

// The connection indicator of the status bar: a lit green lamp when connected,
// a dark red one when not.
QPixmap ConnectionImage(bool connected, QSize size, const QColor& buttonFace);

// Glyph of a tool button, by the button's control name (SBtn_Open, SBtn_2D...).
QIcon ToolGlyph(const QString& buttonName);
