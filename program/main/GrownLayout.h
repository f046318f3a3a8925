#pragma once

#include <QSize>

// How the main window's work area uses a window larger than its designed
// size: the graph stays square and grows by the smaller of the extra width
// and the extra height; the panels on the right keep their size and move
// right with the window's right edge. At the designed size nothing moves.
struct TGrownLayout {
    int GraphSize = 0;  // side of the graph control, pixels
    int PanelShift = 0; // how far the right-hand panels move right, pixels
};

TGrownLayout GrowLayout(QSize designedWindow, QSize window, int designedGraphSize);
