#pragma once

#include "antenna/Measurements.h"

#include <QString>

// Why a figure of a pattern does not apply. Every figure without a value
// carries one, so that the Pattern Metrics window and `orbitscan info` can say
// it instead of leaving an unexplained gap.
enum class FigureReason {
    Applies,             // the figure has a value
    EmptyPlane,          // the plane holds no pattern
    NoMainLobe,          // no level rises above the floor
    Omnidirectional,     // the plane never falls 3 dB below its peak
    NeverFallsSoFar,     // the plane never falls so far below its peak (a -10 dB width)
    NoNullEachSide,      // no null on each side of the main lobe
    NoSideLobe,          // no lobe beyond the first nulls but the back lobe
    NotOmnidirectional,  // an estimate for a plane that is all round, and neither is
    BothOmnidirectional, // an estimate from the other plane's beam, and both are all round
    HiddenByFloor,       // the widths an estimate needs lie too near the floor to tell
    TooWideForEstimate,  // a beam wider than the estimate's formula holds for
    LevelAboveFullScale, // a level lies above the 0 dB full scale: the file is damaged
};

struct PatternFigure {
    enum class Kind { None, Exact, AtLeast, AtMost };
    Kind kind = Kind::None;
    double value = 0.0;
    // Applies for a figure with a value.
    FigureReason reason = FigureReason::Applies;

    static PatternFigure Exact(double v) { return {Kind::Exact, v}; }
    static PatternFigure AtLeast(double v) { return {Kind::AtLeast, v}; }
    static PatternFigure AtMost(double v) { return {Kind::AtMost, v}; }
    static PatternFigure NotApplying(FigureReason why) { return {Kind::None, 0.0, why}; }
    bool operator==(const PatternFigure&) const = default;
};

// "-" for None, the value as number writes it (by default with one decimal in
// the user's locale), preceded by "> " or "< " for a bound.
QString PatternFigureText(const PatternFigure& figure,
                          QString (*number)(double) = FormatOneDecimal);

// The reason in the current language, as the Pattern Metrics window shows it.
QString FigureReasonText(FigureReason reason);
// The reason as `orbitscan info --json` writes it: lower case words joined by
// "_", stable for scripts.
QString FigureReasonCode(FigureReason reason);
