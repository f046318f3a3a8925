/*
 * Keeps a plane's spread as a JSON object under SpreadKey in the plane's extras. PlaneSpreadOf
 * decodes and checks that block, and SetPlaneSpread encodes a TPlaneSpread and replaces it. Clear
 * and Copy work on the stored block as a whole, and Rotate decodes, turns and re-encodes it.
 * Reading and writing share the five member keys below, so renaming one orphans spreads that are
 * already stored.
 */
#include "PlaneSpread.h"

#include "AntennaExtras.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

const QString RevolutionsKey = QStringLiteral("revolutions");
const QString SdKey = QStringLiteral("sd");
const QString MinKey = QStringLiteral("min");
const QString MaxKey = QStringLiteral("max");
const QString WidthsKey = QStringLiteral("halfPowerWidths");

} // namespace

std::optional<TPlaneSpread> PlaneSpreadOf(const TPlan& plan) {
    const QJsonValue block = plan.Extras.value(QLatin1String(SpreadKey));
    if (!block.isObject())
        return std::nullopt;
    const QJsonObject object = block.toObject();
    TPlaneSpread spread;
    // A missing or non-numeric count reads as 0 and is refused by the test below.
    spread.Revolutions = object.value(RevolutionsKey).toInt();
    if (spread.Revolutions < 2 || !ReadDegreeValues(object.value(SdKey), spread.Sd) ||
        !ReadDegreeValues(object.value(MinKey), spread.Min) ||
        !ReadDegreeValues(object.value(MaxKey), spread.Max))
        return std::nullopt;
    // A width that is no number was not measured and is left out; a number
    // that a float cannot hold is damage.
    for (const QJsonValue& width : object.value(WidthsKey).toArray()) {
        // Skipped entries shorten the list, so position in HalfPowerWidths is not a revolution
        // number.
        if (!width.isDouble() || !std::isfinite(width.toDouble()))
            continue;
        const std::optional<float> degrees = FloatOf(width);
        // A finite double that FloatOf will not turn into a float refuses the whole spread.
        if (!degrees)
            return std::nullopt;
        spread.HalfPowerWidths.push_back(*degrees);
    }
    return spread;
}

void SetPlaneSpread(TPlan& plan, const TPlaneSpread& spread) {
    QJsonObject object;
    object.insert(RevolutionsKey, spread.Revolutions);
    object.insert(SdKey, FloatsJson(spread.Sd));
    object.insert(MinKey, FloatsJson(spread.Min));
    object.insert(MaxKey, FloatsJson(spread.Max));
    object.insert(WidthsKey, FloatsJson(spread.HalfPowerWidths));
    plan.Extras.insert(QLatin1String(SpreadKey), object);
}

void ClearPlaneSpread(TPlan& plan) {
    plan.Extras.remove(QLatin1String(SpreadKey));
}

void CopyPlaneSpread(const TPlan& from, TPlan& to) {
    const QJsonValue block = from.Extras.value(QLatin1String(SpreadKey));
    // Only an absent key clears the spread; any stored block is copied as it stands, without being
    // decoded or checked.
    if (block.isUndefined())
        ClearPlaneSpread(to);
    else
        to.Extras.insert(QLatin1String(SpreadKey), block);
}

void RotatePlaneSpread(TPlan& plan, int n) {
    std::optional<TPlaneSpread> spread = PlaneSpreadOf(plan);
    if (!spread)
        return;
    // Brings n into 0..359, also when n is negative: n = -1 gives ((-1 % 360) + 360) % 360 = 359.
    const int shift = ((n % AngleCount) + AngleCount) % AngleCount;
    for (auto* values : {&spread->Sd, &spread->Min, &spread->Max})
        std::rotate(values->rbegin(), values->rbegin() + shift, values->rend());
    // The block is rebuilt from the decoded spread, so only its five known members remain.
    SetPlaneSpread(plan, *spread);
}
