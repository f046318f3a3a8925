#pragma once

#include <QString>
#include <QWidget>

// A control of a dialog laid out by hand: made in its parent, named after the
// control (its object name) and placed at its design rectangle.
template <class T>
T* MakeControl(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    T* control = new T(parent);
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}
