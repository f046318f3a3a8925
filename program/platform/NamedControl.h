#pragma once

#include <QString>
#include <QWidget>

// A control made in its parent and named after the control (its object name),
// so that tests and help contexts find it.
template <class T> T* NamedControl(QWidget* parent, const QString& name) {
    T* control = new T(parent);
    control->setObjectName(name);
    return control;
}

// The same, placed at its design rectangle, for dialogs laid out by hand.
template <class T>
T* NamedControl(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    T* control = NamedControl<T>(parent, name);
    control->setGeometry(x, y, w, h);
    return control;
}
