#pragma once

#include "analysis/PatternFigure.h"

class QTableWidget;
class QTableWidgetItem;
class TAntenna;

// The rows of the Pattern Metrics window that set each plane beside its
// reference, from firstRow on: what the reference is, its half-power width,
// first-null width and highest side lobe, the difference over the main lobe
// and over the whole circle (RMS / largest, dB), and for a cosⁿ reference the
// n that fits the plane best. A plane without a reference shows "-"; the rows
// are hidden when no plane of the folder has one.
inline constexpr int ReferenceRowCount = 7;
void ShowReferenceRows(QTableWidget& grid, const TAntenna* antenna, int planes, int firstRow,
                       QTableWidgetItem* (*cell)(const PatternFigure&));
