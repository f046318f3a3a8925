#pragma once

#include "../main/MainWindowFixture.h"
#include "../support/WithDialog.h"

#include "main/Setmax.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

// A level per degree that tells every angle apart: -k / 12 dB at k degrees.
inline float RampLevel(int angle) {
    return -angle / 12.0f;
}

// The main window with a helper that fills planes.
class SetMaxFixture : public MainWindowFixture {
protected:
    // A used, shown plane holding the ramp, its maximum placed at msp.
    TPlan& Ramp(int slot, int plane, int msp, bool selected = false) {
        TPlan& p = Window().Slots[slot]->Plans[plane];
        p.Empty = false;
        p.Visible = true;
        for (int k = 0; k < AngleCount; ++k)
            p.Data[k] = RampLevel(k);
        p.MSL = -3.0f;
        p.MSP = msp;
        p.Selected = selected;
        return p;
    }
};
