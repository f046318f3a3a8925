/*
 * Converts a gain measurement into a TPlaneGain record and keeps it as a JSON object in the
 * plane's extras under PlaneGainKey. PlaneGainFrom copies a measurement that was neither refused
 * nor without a gain. SetPlaneGain writes every field under the keys below, and PlaneGainOf reads
 * them back, refusing the whole block when any number is missing or not finite. Reading and
 * writing share these keys and the Bounds table, so a key renamed for one is renamed for both.
 */
#include "PlaneGain.h"

#include <QJsonObject>

#include <cmath>

namespace {

const QString GainKey = QStringLiteral("gainDbi");
const QString BoundKey = QStringLiteral("bound");
const QString ExpandedKey = QStringLiteral("expandedUncertaintyDb");
const QString CoverageKey = QStringLiteral("coverageFactor");
const QString TermsKey = QStringLiteral("terms");
const QString ReferenceGainTermKey = QStringLiteral("referenceGainDb");
const QString LinearityKey = QStringLiteral("linearityDb");
const QString RepeatabilityKey = QStringLiteral("repeatabilityDb");
const QString AlignmentKey = QStringLiteral("alignmentDb");
const QString MismatchKey = QStringLiteral("mismatchDb");
const QString ReferenceSpreadKey = QStringLiteral("referenceFromSpread");
const QString UnderTestSpreadKey = QStringLiteral("underTestFromSpread");
const QString GainReferenceKey = QStringLiteral("reference");
const QString ReferenceGainKey = QStringLiteral("referenceGainDbi");
const QString ReferenceLevelKey = QStringLiteral("referenceLevelDb");
const QString UnderTestLevelKey = QStringLiteral("levelDb");

struct BoundName {
    PatternFigure::Kind kind;
    const char* name;
};

// Maps each kind to its stored name. A kind not listed here gets no "bound" key when written.
constexpr BoundName Bounds[] = {{PatternFigure::Kind::Exact, "exact"},
                                {PatternFigure::Kind::AtLeast, "at_least"},
                                {PatternFigure::Kind::AtMost, "at_most"}};

// A finite number of the block, or false when the key holds anything else.
bool Number(const QJsonObject& object, const QString& key, double& into) {
    const QJsonValue value = object.value(key);
    // isDouble refuses a missing key, a string or any other type. The finiteness test refuses the
    // rest.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return false;
    // into is written only on success, so a refused key leaves the field as it was.
    into = value.toDouble();
    return true;
}

} // namespace

std::optional<TPlaneGain> PlaneGainFrom(const GainMeasurement& m, const QString& reference) {
    // Keeps only a gain that was given, exact or a bound.
    if (m.result.refusal != GainRefusal::None || m.result.gain.kind == PatternFigure::Kind::None)
        return std::nullopt;
    TPlaneGain gain;
    gain.GainDbi = m.result.gain;
    gain.ExpandedDb = m.budget.expandedDb;
    // CoverageFactor is not copied and keeps its default GainCoverageFactor.
    gain.Terms = m.budget.terms;
    gain.ReferenceFromSpread = m.budget.referenceFromSpread;
    gain.UnderTestFromSpread = m.budget.underTestFromSpread;
    gain.Reference = reference;
    gain.ReferenceGainDbi = m.result.referenceGainDbi;
    gain.ReferenceLevelDb = m.result.referenceLevelDb;
    gain.UnderTestLevelDb = m.result.underTestLevelDb;
    return gain;
}

std::optional<TPlaneGain> PlaneGainOf(const TPlan& plane) {
    const QJsonValue block = plane.Extras.value(QLatin1String(PlaneGainKey));
    if (!block.isObject())
        return std::nullopt;
    const QJsonObject object = block.toObject();
    // A missing or non-object "terms" becomes an empty object, so every term lookup below fails
    // and the block is refused.
    const QJsonObject terms = object.value(TermsKey).toObject();
    TPlaneGain gain;
    const QString bound = object.value(BoundKey).toString();
    for (const BoundName& name : Bounds) {
        if (bound == QLatin1String(name.name))
            gain.GainDbi.kind = name.kind;
    }
    // The && chain stops at the first bad number. Fields read before it stay filled, but the whole
    // record is discarded.
    const bool numbers = Number(object, GainKey, gain.GainDbi.value) &&
                         Number(object, ExpandedKey, gain.ExpandedDb) &&
                         Number(object, CoverageKey, gain.CoverageFactor) &&
                         Number(terms, ReferenceGainTermKey, gain.Terms.referenceGainDb) &&
                         Number(terms, LinearityKey, gain.Terms.linearityDb) &&
                         Number(terms, RepeatabilityKey, gain.Terms.repeatabilityDb) &&
                         Number(terms, AlignmentKey, gain.Terms.alignmentDb) &&
                         Number(terms, MismatchKey, gain.Terms.mismatchDb) &&
                         Number(object, ReferenceGainKey, gain.ReferenceGainDbi) &&
                         Number(object, ReferenceLevelKey, gain.ReferenceLevelDb) &&
                         Number(object, UnderTestLevelKey, gain.UnderTestLevelDb);
    if (!numbers || gain.GainDbi.kind == PatternFigure::Kind::None)
        return std::nullopt;
    // The flags and the reference text are not checked: a missing key reads as false or as an
    // empty string.
    gain.ReferenceFromSpread = object.value(ReferenceSpreadKey).toBool();
    gain.UnderTestFromSpread = object.value(UnderTestSpreadKey).toBool();
    gain.Reference = object.value(GainReferenceKey).toString();
    return gain;
}

void SetPlaneGain(TPlan& plane, const TPlaneGain& gain) {
    QJsonObject terms;
    terms.insert(ReferenceGainTermKey, gain.Terms.referenceGainDb);
    terms.insert(LinearityKey, gain.Terms.linearityDb);
    terms.insert(RepeatabilityKey, gain.Terms.repeatabilityDb);
    terms.insert(AlignmentKey, gain.Terms.alignmentDb);
    terms.insert(MismatchKey, gain.Terms.mismatchDb);
    QJsonObject object;
    object.insert(GainKey, gain.GainDbi.value);
    for (const BoundName& name : Bounds) {
        if (gain.GainDbi.kind == name.kind)
            object.insert(BoundKey, QLatin1String(name.name));
    }
    object.insert(ExpandedKey, gain.ExpandedDb);
    object.insert(CoverageKey, gain.CoverageFactor);
    object.insert(TermsKey, terms);
    object.insert(ReferenceSpreadKey, gain.ReferenceFromSpread);
    object.insert(UnderTestSpreadKey, gain.UnderTestFromSpread);
    object.insert(GainReferenceKey, gain.Reference);
    object.insert(ReferenceGainKey, gain.ReferenceGainDbi);
    object.insert(ReferenceLevelKey, gain.ReferenceLevelDb);
    object.insert(UnderTestLevelKey, gain.UnderTestLevelDb);
    // Inserting under the same key replaces any earlier gain block.
    plane.Extras.insert(QLatin1String(PlaneGainKey), object);
}

void ClearPlaneGain(TPlan& plane) {
    plane.Extras.remove(QLatin1String(PlaneGainKey));
}
