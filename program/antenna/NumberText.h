#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers in the antenna files are written and read with the decimal
// separator of the user's locale (the default QLocale) and never with group
// separators.

// General format with up to 15 significant digits: 0, 10, 2.5, 0.100000001490116.
QString GeneralFloatText(float value);

// Fixed point with two decimals: -12.35.
QString LevelText(float value);

// The finite number the text holds in the user's locale; nothing when the
// text is empty, holds anything else, or lies outside the float range.
std::optional<float> ParseLocaleFloat(QStringView text);
