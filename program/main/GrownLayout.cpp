/*
 * A window 100 pixels wider and 40 taller than designed grows the graph by 40 and shifts the
 * panels by 100.
 */
#include "GrownLayout.h"

#include <algorithm>

TGrownLayout GrowLayout(QSize designedWindow, QSize window, int designedGraphSize) {
    const int extraWidth = std::max(0, window.width() - designedWindow.width());
    const int extraHeight = std::max(0, window.height() - designedWindow.height());
    return {designedGraphSize + std::min(extraWidth, extraHeight), extraWidth};
}
