/*
 * Reads and writes a plane's reference pattern as a JSON object in its extras under ReferenceKey,
 * and names it for display. PlaneReferenceOf checks the cut, then the alignment, then the source,
 * and returns nothing at the first that does not fit. SetPlaneReference writes the same keys and
 * values back ("E"/"H", "msp", "model"/"nec"), so the two must change together. NEC levels are
 * raised to LowestDb both when read and when written. NamedModel builds the localised name from
 * text ids and the model's parameters.
 */
#include "PlaneReference.h"

#include "antenna/AntennaExtras.h"
#include "platform/Textes.h"

#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString SourceKey = QStringLiteral("source");
const QString ModelKey = QStringLiteral("model");
const QString DeckKey = QStringLiteral("deck");
const QString CutKey = QStringLiteral("cut");
const QString AlignKey = QStringLiteral("align");
const QString LevelsKey = QStringLiteral("levels");
const QString MspValue = QStringLiteral("msp");

// A NEC cut's zero of the field is written -999.99 dB; anything that low
// is kept as this, far under any floor.
constexpr float LowestDb = -300.0f;

// Only the exact strings "E" and "H" are accepted; lower case, a number or a missing key give
// nothing.
std::optional<ReferenceCut> CutOf(const QJsonValue& value) {
    if (value == QLatin1String("E"))
        return ReferenceCut::E;
    if (value == QLatin1String("H"))
        return ReferenceCut::H;
    return std::nullopt;
}

// Works on a copy and returns it; a NEC zero of -999.99 dB becomes -300.
std::array<float, AngleCount> AboveLowest(std::array<float, AngleCount> levels) {
    for (float& level : levels)
        level = std::max(LowestDb, level);
    return levels;
}

bool ReadLevels(const QJsonValue& value, std::array<float, AngleCount>& into) {
    if (!ReadDegreeValues(value, into))
        return false;
    into = AboveLowest(into);
    return true;
}

// A parameter is not broken across lines when a name wraps.
constexpr QChar NoBreakSpace(0x00A0);

// One parameter of a model as its dialog names it: the symbol, the value in
// the user's number format and the unit ("d = 0.5 λ", "β = 0°").
QString ReferenceParameter(QStringView symbol, double value, QStringView unit = {}) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Group separators are left out so 1000 elements print as "1000". With 'g' and 10 significant
    // digits, 0.5 prints as "0.5" without trailing zeros. The unit follows the number directly, so
    // WavelengthUnit carries its own no-break space while "°" does not.
    return symbol.toString() + NoBreakSpace + QLatin1Char('=') + NoBreakSpace +
           locale.toString(value, 'g', 10) + unit.toString();
}

const QString WavelengthUnit = QString(NoBreakSpace) + QStringLiteral("λ");

// The model's name (a text of the Reference Pattern dialog's list) and its
// parameters.
QString NamedModel(const ReferenceModel& m) {
    QStringList parameters;
    // The isotropic model keeps this starting id and has no parameters.
    int name = 536;
    switch (m.kind) {
    case ReferenceKind::Isotropic:
        break;
    case ReferenceKind::Dipole:
        // The lengths are compared exactly. Any other length, however close, gets the general
        // dipole name with an explicit L parameter.
        if (m.length == ShortDipoleLength) {
            name = 537;
        } else if (m.length == HalfWaveDipoleLength) {
            name = 538;
        } else {
            name = 539;
            parameters << ReferenceParameter(u"L", m.length, WavelengthUnit);
        }
        break;
    case ReferenceKind::Monopole:
        name = 540;
        parameters << ReferenceParameter(u"h", m.length, WavelengthUnit);
        break;
    case ReferenceKind::CosN:
        name = 541;
        parameters << ReferenceParameter(u"n", m.exponent);
        break;
    case ReferenceKind::UniformArray:
        name = 542;
        parameters << ReferenceParameter(u"N", m.elements)
                   << ReferenceParameter(u"d", m.spacing, WavelengthUnit)
                   << ReferenceParameter(u"β", m.phaseDeg, u"°");
        // The element text is added as one more entry in the parameter list.
        if (m.element == ArrayElement::HalfWaveDipole)
            parameters << Text(804);
        break;
    case ReferenceKind::Horn:
        name = 543;
        parameters << ReferenceParameter(u"a", m.apertureA, WavelengthUnit)
                   << ReferenceParameter(u"b", m.apertureB, WavelengthUnit);
        break;
    }
    // A model without parameters is named without parentheses.
    if (parameters.isEmpty())
        return Text(name);
    // A comma between parameters would read as a decimal separator.
    const QString separator = QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("; ")
                                                                             : QStringLiteral(", ");
    return Text(name) + QStringLiteral(" (") + parameters.join(separator) + QLatin1Char(')');
}

} // namespace

std::optional<TPlaneReference> PlaneReferenceOf(const TPlan& plan) {
    const QJsonValue block = plan.Extras.value(QLatin1String(ReferenceKey));
    if (!block.isObject())
        return std::nullopt;
    const QJsonObject object = block.toObject();
    TPlaneReference reference;
    const std::optional<ReferenceCut> cut = CutOf(object.value(CutKey));
    if (!cut)
        return std::nullopt;
    reference.cut = *cut;
    const QJsonValue align = object.value(AlignKey);
    // A finite number sets the alignment angle. Otherwise only "msp" is accepted, which leaves
    // alignAngle empty. Any other value refuses the block.
    if (align.isDouble() && std::isfinite(align.toDouble()))
        reference.alignAngle = align.toDouble();
    else if (align != MspValue)
        return std::nullopt;
    const QString source = object.value(SourceKey).toString();
    if (source == ModelKey) {
        const std::optional<ReferenceModel> model =
            ParseReferenceModel(object.value(ModelKey).toString());
        if (!model)
            return std::nullopt;
        reference.source = TPlaneReference::Source::Model;
        reference.model = *model;
        // The model's own cut is overwritten with the block's, so the two never disagree.
        reference.model.cut = reference.cut;
        return reference;
    }
    if (source == QLatin1String("nec")) {
        reference.source = TPlaneReference::Source::Nec;
        // The deck name is not checked; a missing key reads as an empty string.
        reference.deckName = object.value(DeckKey).toString();
        if (!ReadLevels(object.value(LevelsKey), reference.necLevels))
            return std::nullopt;
        return reference;
    }
    return std::nullopt;
}

void SetPlaneReference(TPlan& plan, const TPlaneReference& reference) {
    QJsonObject object;
    object.insert(CutKey,
                  reference.cut == ReferenceCut::E ? QStringLiteral("E") : QStringLiteral("H"));
    if (reference.alignAngle)
        object.insert(AlignKey, *reference.alignAngle);
    else
        object.insert(AlignKey, MspValue);
    if (reference.source == TPlaneReference::Source::Model) {
        object.insert(SourceKey, ModelKey);
        object.insert(ModelKey, ReferenceModelText(reference.model));
    } else {
        object.insert(SourceKey, QStringLiteral("nec"));
        object.insert(DeckKey, reference.deckName);
        // Levels set in code are floored too, so a written block reads back with the same values.
        object.insert(LevelsKey, FloatsJson(AboveLowest(reference.necLevels)));
    }
    plan.Extras.insert(QLatin1String(ReferenceKey), object);
}

void ClearPlaneReference(TPlan& plan) {
    plan.Extras.remove(QLatin1String(ReferenceKey));
}

QString ReferenceSourceText(const TPlaneReference& reference) {
    // The machine form: the parseable model text, whereas ReferenceDisplayName gives the localised
    // name.
    return reference.source == TPlaneReference::Source::Model ? ReferenceModelText(reference.model)
                                                              : reference.deckName;
}

QString ReferenceDisplayName(const TPlaneReference& reference) {
    return reference.source == TPlaneReference::Source::Model ? NamedModel(reference.model)
                                                              : reference.deckName;
}
