#include "PlaneSpread.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

const QString RevolutionsKey = QStringLiteral("revolutions");
const QString SdKey = QStringLiteral("sd");
const QString MinKey = QStringLiteral("min");
const QString MaxKey = QStringLiteral("max");
const QString WidthsKey = QStringLiteral("halfPowerWidths");

QJsonArray ToArray(const float* values, std::size_t count) {
    QJsonArray array;
    for (std::size_t i = 0; i < count; ++i)
        array.append(static_cast<double>(values[i]));
    return array;
}

// The 360 finite numbers of a list, or false when it holds anything else.
bool FromArray(const QJsonValue& value, std::array<float, AngleCount>& into) {
    const QJsonArray array = value.toArray();
    if (array.size() != AngleCount)
        return false;
    for (int i = 0; i < AngleCount; ++i) {
        if (!array[i].isDouble() || !std::isfinite(array[i].toDouble()))
            return false;
        into[static_cast<std::size_t>(i)] = static_cast<float>(array[i].toDouble());
    }
    return true;
}

} // namespace

std::optional<TPlaneSpread> PlaneSpreadOf(const TPlan& plan) {
    const QJsonValue block = plan.Extras.value(QLatin1String(SpreadKey));
    if (!block.isObject())
        return std::nullopt;
    const QJsonObject object = block.toObject();
    TPlaneSpread spread;
    spread.Revolutions = object.value(RevolutionsKey).toInt();
    if (spread.Revolutions < 2 || !FromArray(object.value(SdKey), spread.Sd) ||
        !FromArray(object.value(MinKey), spread.Min) ||
        !FromArray(object.value(MaxKey), spread.Max))
        return std::nullopt;
    for (const QJsonValue& width : object.value(WidthsKey).toArray()) {
        if (width.isDouble() && std::isfinite(width.toDouble()))
            spread.HalfPowerWidths.push_back(static_cast<float>(width.toDouble()));
    }
    return spread;
}

void SetPlaneSpread(TPlan& plan, const TPlaneSpread& spread) {
    QJsonObject object;
    object.insert(RevolutionsKey, spread.Revolutions);
    object.insert(SdKey, ToArray(spread.Sd.data(), spread.Sd.size()));
    object.insert(MinKey, ToArray(spread.Min.data(), spread.Min.size()));
    object.insert(MaxKey, ToArray(spread.Max.data(), spread.Max.size()));
    object.insert(WidthsKey, ToArray(spread.HalfPowerWidths.data(), spread.HalfPowerWidths.size()));
    plan.Extras.insert(QLatin1String(SpreadKey), object);
}

void ClearPlaneSpread(TPlan& plan) {
    plan.Extras.remove(QLatin1String(SpreadKey));
}

void CopyPlaneSpread(const TPlan& from, TPlan& to) {
    const QJsonValue block = from.Extras.value(QLatin1String(SpreadKey));
    if (block.isUndefined())
        ClearPlaneSpread(to);
    else
        to.Extras.insert(QLatin1String(SpreadKey), block);
}

void RotatePlaneSpread(TPlan& plan, int n) {
    std::optional<TPlaneSpread> spread = PlaneSpreadOf(plan);
    if (!spread)
        return;
    const int shift = ((n % AngleCount) + AngleCount) % AngleCount;
    for (auto* values : {&spread->Sd, &spread->Min, &spread->Max})
        std::rotate(values->rbegin(), values->rbegin() + shift, values->rend());
    SetPlaneSpread(plan, *spread);
}
