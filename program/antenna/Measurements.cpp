#include "Measurements.h"

#include "platform/Rounding.h"

#include <QLocale>

#include <cmath>

void ApplyRunningMaximum(TPlan& plan, int index, float level) {
    if (level > plan.MSL) {
        plan.MSL = level;
        plan.MSP = index;
    }
}

void ScanMaximum(TPlan& plan) {
    plan.MSL = -30.0f;
    plan.MSP = 0;
    for (int k = 0; k < AngleCount; ++k)
        ApplyRunningMaximum(plan, k, plan.Data[k]);
}

int FirstLevelAboveFullScale(const float (&levels)[AngleCount]) {
    for (int k = 0; k < AngleCount; ++k) {
        if (std::isfinite(levels[k]) && AboveFullScale(levels[k]))
            return k;
    }
    return -1;
}

namespace {

// Drop of a level from the maximum, exact for levels of the dB scale (the
// difference of two floats of like size fits a double). The test against
// 3 dB uses the exact drop, so 2.9999999 dB is no crossing even though it
// rounds to 3.0 as a float; only the two drops that frame a crossing are
// rounded to 32-bit floats, for the interpolation.
double Drop(float level, float msl) {
    return std::fabs(static_cast<double>(level) - msl);
}

float RoundedDrop(float level, float msl) {
    return static_cast<float>(Drop(level, msl));
}

} // namespace

void ComputeHalfPower(int msp, const float (&data)[AngleCount], float msl, float& halfPower1,
                      float& halfPower2) {
    float d[AngleCount];
    std::copy(std::begin(data), std::end(data), d);
    const int m = ((msp % AngleCount) + AngleCount) % AngleCount;

    for (int i = m; i <= m + AngleCount; ++i) {
        const int k = i % AngleCount;
        if (Drop(d[k], msl) < 3.0)
            continue;
        const int p = (i + AngleCount - 1) % AngleCount;
        const float a = RoundedDrop(d[p], msl);
        const float b = RoundedDrop(d[k], msl);
        if (b - a == 0.0f)
            continue;
        halfPower1 = static_cast<float>(p + (3.0 - a) / (static_cast<double>(b) - a));
        break;
    }

    for (int i = m + AngleCount; i >= m; --i) {
        const int k = i % AngleCount;
        if (Drop(d[k], msl) < 3.0)
            continue;
        const int n = (i + 1) % AngleCount;
        const float a = RoundedDrop(d[n], msl);
        const float b = RoundedDrop(d[k], msl);
        if (b - a == 0.0f)
            continue;
        halfPower2 = static_cast<float>(n - (3.0 - a) / (static_cast<double>(b) - a));
        break;
    }
}

int TableBeamwidth(float halfPower1, float halfPower2) {
    return Round(static_cast<double>(halfPower1) - halfPower2 + 360.0) % 360;
}

int PrintedBeamwidth(float halfPower1, float halfPower2) {
    return ModRound(360, static_cast<double>(halfPower1) - halfPower2 + 360.0);
}

QString FormatOneDecimal(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    const QLocale locale;
    const QString text = locale.toString(value, 'f', 1);
    // A value that rounds to zero is shown as zero, from either side.
    const QString zero = locale.toString(0.0, 'f', 1);
    if (text == locale.negativeSign() + zero)
        return zero;
    return text;
}

QString TableBeamwidthText(const TPlan& plan) {
    const int w = TableBeamwidth(plan.HalfPower1, plan.HalfPower2);
    if (w == 0 || w >= 180)
        return QStringLiteral("-");
    return FormatOneDecimal(w);
}

QString PrintedBeamwidthText(const TPlan& plan) {
    const int w = PrintedBeamwidth(plan.HalfPower1, plan.HalfPower2);
    if (w == 0)
        return QStringLiteral("-");
    return QString::number(w);
}
