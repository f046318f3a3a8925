/*
 * Names the reasons a pattern figure does not apply, as language text numbers and as stable codes,
 * from one table, and writes a figure as text. FigureReasonText and FigureReasonCode both look the
 * reason up in that table through NamesOf.
 */
#include "PatternFigure.h"

#include "platform/Textes.h"

namespace {

struct ReasonNames {
    FigureReason reason;
    int text; // base number of the language text
    const char* code;
};

// There is one row for each reason except Applies. So for Applies, NamesOf gives null and both
// lookups return an empty string.
constexpr ReasonNames Reasons[] = {
    {FigureReason::EmptyPlane, 501, "empty_plane"},
    {FigureReason::NoMainLobe, 502, "no_main_lobe"},
    {FigureReason::Omnidirectional, 503, "omnidirectional"},
    {FigureReason::NeverFallsSoFar, 504, "never_falls_so_far"},
    {FigureReason::NoNullEachSide, 505, "no_null_each_side"},
    {FigureReason::NoSideLobe, 506, "no_side_lobe"},
    {FigureReason::NotOmnidirectional, 507, "not_omnidirectional"},
    {FigureReason::BothOmnidirectional, 508, "omnidirectional_both_planes"},
    {FigureReason::HiddenByFloor, 509, "hidden_by_floor"},
    {FigureReason::TooWideForEstimate, 510, "too_wide_for_estimate"},
    {FigureReason::LevelAboveFullScale, 781, "level_above_full_scale"},
};

// A linear search; the first row whose reason matches is used.
const ReasonNames* NamesOf(FigureReason reason) {
    for (const ReasonNames& names : Reasons) {
        if (names.reason == reason)
            return &names;
    }
    return nullptr;
}

} // namespace

// Formatting is left to number; only the bound's prefix is added here.
QString PatternFigureText(const PatternFigure& figure, QString (*number)(double)) {
    switch (figure.kind) {
    case PatternFigure::Kind::None:
        return QStringLiteral("-");
    case PatternFigure::Kind::Exact:
        return number(figure.value);
    case PatternFigure::Kind::AtLeast:
        return QStringLiteral("> ") + number(figure.value);
    case PatternFigure::Kind::AtMost:
        return QStringLiteral("< ") + number(figure.value);
    }
    // This is reached only for a kind value outside the enum.
    return QStringLiteral("-");
}

QString FigureReasonText(FigureReason reason) {
    const ReasonNames* names = NamesOf(reason);
    return names ? Text(names->text) : QString();
}

QString FigureReasonCode(FigureReason reason) {
    const ReasonNames* names = NamesOf(reason);
    return names ? QString::fromLatin1(names->code) : QString();
}
