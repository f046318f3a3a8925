#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Pieces the exchange formats share: numbers with a "." decimal separator
// whatever the locale, the decoding of files from other tools, and what a
// freshly read record learns from its levels.

// The text of a file from another tool: UTF-8 after a UTF-8 BOM or when the
// bytes are valid UTF-8, else CP1252 (every byte has a character there).
QString DecodeExchangeText(const QByteArray& bytes);

// The finite number a text holds: blanks around an optional sign, ASCII
// digits with at most one "." and an optional exponent. Nothing for anything
// else, or for a value outside the float range.
std::optional<float> ParsePointNumber(QStringView text);

// Shortest decimal text that reads back as the same float, "." decimal
// separator, an exponent where that is shorter: -12.345, 0, 1e-05.
QString ShortestFloatText(float value);

// Text on one line: line breaks and other control characters become blanks,
// each run of blanks one blank, and blanks at both ends go.
QString OneLine(const QString& text);

// Marks the planes that hold a pattern as Empty = 0 and Visible, counts them
// in PlanCount, clears the antenna's Empty when there is one, and measures
// every plane (MSL, MSP, half-power angles) from its levels.
void TakeReadPatterns(TAntenna& antenna, const bool (&holdsPattern)[PlaneCount + 1]);
