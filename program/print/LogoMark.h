#pragma once

#include <QRectF>

class QPainter;

// The program's logo mark, drawn in code at any size: a navy orbit open at
// the upper right round a red centre. The tool bar, the About box and the
// printed page header draw it, so no logo font is needed anywhere.
void DrawLogoMark(QPainter& canvas, const QRectF& square);
