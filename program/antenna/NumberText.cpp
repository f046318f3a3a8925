#include "NumberText.h"

#include <QLocale>

#include <cmath>

namespace {

QLocale UserLocale(QLocale::NumberOptions options) {
    QLocale locale;
    locale.setNumberOptions(options);
    return locale;
}

} // namespace

QString GeneralFloatText(float value) {
    return UserLocale(QLocale::OmitGroupSeparator).toString(static_cast<double>(value), 'g', 15);
}

QString LevelText(float value) {
    return UserLocale(QLocale::OmitGroupSeparator).toString(static_cast<double>(value), 'f', 2);
}

std::optional<float> ParseLocaleFloat(QStringView text) {
    bool ok = false;
    const float value = UserLocale(QLocale::RejectGroupSeparator).toFloat(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
