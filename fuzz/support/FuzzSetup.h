#pragma once

#include "platform/MessageBox.h"

#include <QLocale>

// Every run reads numbers with the point and answers message boxes with OK,
// so no window is ever shown.
inline void QuietFuzzSetup() {
    static const bool done = [] {
        QLocale::setDefault(QLocale::c());
        SetMessageBoxHook([](const QString&, const QString&, unsigned) { return int{IDOK}; });
        return true;
    }();
    (void)done;
}
