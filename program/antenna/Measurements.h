#pragma once

#include "Antenna.h"

#include <QString>

// The bench measures nothing below -30 dB: a level at or under that floor, or
// no finite number at all, only says "at most -30 dB".
constexpr double PatternFloorDb = -30.0;

// Nor anything above its full scale of 0 dB. A level above it by more than
// half the 0.01 dB step of the text export (a level that would be written
// 0.01 or more) is damage, from which no figure may be computed; less than
// that is rounding.
constexpr double FullScaleDb = 0.0;
constexpr double FullScaleSlackDb = 0.005;

inline bool AboveFullScale(double level) {
    return level > FullScaleDb + FullScaleSlackDb;
}

// The first degree whose level lies above full scale, or -1 when none does.
// NaN and infinities are not counted: they read as the floor.
int FirstLevelAboveFullScale(const float (&levels)[AngleCount]);

// Running maximum where samples arrive: a level strictly above MSL becomes the
// new MSL at its index, so among equal levels the first one met wins.
void ApplyRunningMaximum(TPlan& plan, int index, float level);

// Scans a plane's levels 0..359 with the running-maximum rule, starting from
// MSL -30 and MSP 0.
void ScanMaximum(TPlan& plan);

// Half-power (-3 dB) angles on both sides of msp, by linear interpolation
// between whole degrees. Each result is written only when a crossing is found;
// otherwise it keeps its value.
void ComputeHalfPower(int msp, const float (&data)[AngleCount], float msl, float& halfPower1,
                      float& halfPower2);

// Beamwidth in whole degrees as the data table shows it: the integer remainder
// of Round(hp1 - hp2 + 360) by 360.
int TableBeamwidth(float halfPower1, float halfPower2);
// Beamwidth as the printed table shows it: ModRound(360, hp1 - hp2 + 360).
int PrintedBeamwidth(float halfPower1, float halfPower2);

// Fixed point with one decimal in the user's locale (90.0); "-" for a value
// that is no finite number (a damaged file's level or maximum), as for a
// beamwidth that cannot be shown.
QString FormatOneDecimal(double value);
// Data-table cell: "-" for 0 or 180 and more, else the width with one decimal.
QString TableBeamwidthText(const TPlan& plan);
// Printed cell: "-" for 0, else the width as an integer (190 included).
QString PrintedBeamwidthText(const TPlan& plan);
