#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Number texts of the program, never with group separators.

// General format with up to 15 significant digits as the user reads it on
// screen, in the user's locale (the default QLocale): 0, 10, 2.5.
QString GeneralFloatText(float value);

// Numbers in the antenna files and text exports are written with ASCII digits,
// "-" and "e", and read back the same way, whatever digits and signs the
// locale shows on screen: code page 1252 holds no other minus sign nor digits.
// Only the decimal separator comes from the user's locale.

// The decimal separator of numbers in files: the user's locale's, or a point
// where that separator is not one character of code page 1252 (the Arabic
// decimal separator).
QChar FileDecimalSeparator();

// General format with up to 15 significant digits: 0, 10, 2.5,
// 0.100000001490116, 9.99999974737875e-06.
QString FileGeneralText(float value);

// Fixed point with two decimals: -12.35.
QString FileLevelText(float value);

// The finite float a file's number text holds: an optional sign, digits with
// at most one file decimal separator, an optional exponent, and blanks around
// them. Nothing when the text is empty, holds anything else, or lies outside
// the float range.
std::optional<float> ParseFileNumber(QStringView text);

// The same grammar with a given decimal separator.
std::optional<float> ParseNumber(QStringView text, QChar separator);
