/*
 * Turns a gain and a directivity, each possibly a bound, into a radiation efficiency in percent,
 * and names the directivity it came from. The gain over directivity in dB becomes 100 times ten to
 * its tenth, with its sense worked out by DifferenceKind. EfficienciesOf applies this to each of a
 * folder's directivities that applies. The Sources table gives each source a display name and a
 * stable code.
 */
#include "GainEfficiency.h"

#include "platform/Textes.h"

#include <cmath>

namespace {

using Kind = PatternFigure::Kind;

constexpr double FullEfficiencyPercent = 100.0;

Kind Opposite(Kind kind) {
    if (kind == Kind::AtLeast)
        return Kind::AtMost;
    if (kind == Kind::AtMost)
        return Kind::AtLeast;
    return kind;
}

// The sense of G - D from the senses of G and of D.
Kind DifferenceKind(Kind gain, Kind directivity) {
    // The directivity enters G - D with a minus sign, so its sense flips.
    const Kind fromDirectivity = Opposite(directivity);
    if (gain == Kind::Exact)
        return fromDirectivity;
    // A gain AtLeast with a directivity AtMost gives AtLeast. A gain AtLeast with a directivity
    // AtLeast pulls both ways and gives None.
    if (fromDirectivity == Kind::Exact || fromDirectivity == gain)
        return gain;
    return Kind::None;
}

} // namespace

GainEfficiency EfficiencyOf(const PatternFigure& gainDbi, GainEfficiency::Source source,
                            const PatternFigure& directivityDbi) {
    GainEfficiency efficiency;
    efficiency.source = source;
    efficiency.directivityDbi = directivityDbi;
    if (gainDbi.kind == Kind::None || directivityDbi.kind == Kind::None)
        return efficiency;
    const Kind kind = DifferenceKind(gainDbi.kind, directivityDbi.kind);
    if (kind == Kind::None)
        return efficiency;
    // With G at 15 dBi and D at 16 dBi, 100 x 10^-0.1 = 79.4 %.
    const double percent =
        FullEfficiencyPercent * std::pow(10.0, (gainDbi.value - directivityDbi.value) / 10.0);
    efficiency.percent = {kind, percent};
    // An upper bound above 100 % does not show that the efficiency exceeds it.
    efficiency.aboveFull = kind != Kind::AtMost && percent > FullEfficiencyPercent;
    return efficiency;
}

std::vector<GainEfficiency> EfficienciesOf(const PatternFigure& gainDbi,
                                           const FolderDirectivity& d) {
    using Source = GainEfficiency::Source;
    std::vector<GainEfficiency> list;
    if (gainDbi.kind == Kind::None)
        return list;
    const std::pair<Source, PatternFigure> directivities[] = {{Source::Integral, d.integral},
                                                              {Source::Kraus, d.kraus},
                                                              {Source::TaiPereira, d.taiPereira},
                                                              {Source::McDonald, d.mcDonald},
                                                              {Source::Pozar, d.pozar}};
    for (const auto& [source, figure] : directivities) {
        // Estimates that do not apply are left out rather than listed with their reason.
        if (figure.kind != Kind::None)
            list.push_back(EfficiencyOf(gainDbi, source, figure));
    }
    return list;
}

namespace {

struct SourceNames {
    GainEfficiency::Source source;
    const char* name; // the authors' name; none for the integral, a language text
    const char* code;
};

constexpr SourceNames Sources[] = {
    {GainEfficiency::Source::Integral, nullptr, "integral"},
    {GainEfficiency::Source::Kraus, "Kraus", "kraus"},
    {GainEfficiency::Source::TaiPereira, "Tai-Pereira", "tai_pereira"},
    {GainEfficiency::Source::McDonald, "McDonald", "mcdonald"},
    {GainEfficiency::Source::Pozar, "Pozar", "pozar"},
};

const SourceNames& NamesOf(GainEfficiency::Source source) {
    for (const SourceNames& names : Sources) {
        if (names.source == source)
            return names;
    }
    // A source not found in the table falls back to the integral's names.
    return Sources[0];
}

} // namespace

QString EfficiencySourceName(GainEfficiency::Source source) {
    const SourceNames& names = NamesOf(source);
    return names.name ? QString::fromLatin1(names.name) : Text(514);
}

QString EfficiencySourceCode(GainEfficiency::Source source) {
    return QString::fromLatin1(NamesOf(source).code);
}
