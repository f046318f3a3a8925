/*
 * Evaluates the built-in theoretical patterns and turns a model into its text form and back.
 * ReferenceFieldDb converts the angle to radians, Field picks the closed-form field for the kind
 * and cut, and Db turns its magnitude into dB with ZeroDb as the lowest value. ParseReferenceModel
 * matches the name before the first colon against KindNames and applies each comma-separated
 * key=value through SetParameter. Only after all of them does it check the ranges with
 * ValidReferenceModel, so parameters may come in any order. Errors pass through Fail, which fills
 * the optional reason and returns false.
 */
#include "ReferenceModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ZeroDb = -1000.0;
constexpr double MaxWavelengths = 100.0;

// The magnitude is taken because several fields change sign from lobe to lobe (sin x/x, the array
// factor), and a negative lobe must still read as a level; a field of -0.5 gives 20 log10 0.5 ≈
// -6.02 dB. Zero gives ZeroDb rather than log10(0) = -inf.
double Db(double field) {
    const double magnitude = std::fabs(field);
    return magnitude > 0 ? std::max(ZeroDb, 20.0 * std::log10(magnitude)) : ZeroDb;
}

// A thin centre-fed dipole of length L/λ, θ from broadside in the plane of
// its axis: (cos(πL sin θ) - cos(πL)) / cos θ, 0 along the axis.
double DipoleField(double lengthWl, double theta) {
    // At θ = ±90° both the numerator and cos θ vanish, so the guard returns the axial zero. For L
    // = 0.5, cos(πL) = 0, and at θ = 0 the field is (1 - 0) / 1 = 1, that is 0 dB.
    const double c = std::cos(theta);
    if (std::fabs(c) < 1e-12)
        return 0.0;
    return (std::cos(Pi * lengthWl * std::sin(theta)) - std::cos(Pi * lengthWl)) / c;
}

// The array factor |sin(Nψ/2) / (N sin(ψ/2))|, 1 where ψ is a multiple of 2π.
double ArrayFactor(int elements, double psi) {
    // The result keeps its sign, and Db takes the magnitude. For N = 4 and ψ = π, sin(2π) / (4
    // sin(π/2)) = 0, which is a null.
    const double half = std::sin(psi / 2);
    if (std::fabs(half) < 1e-12)
        return 1.0;
    return std::sin(elements * psi / 2) / (elements * half);
}

// The E cut uses the uniform aperture b (sin x / x with x = πb sin θ); the H cut uses the cosine
// aperture a. The Huygens factor falls to 0 at 180°, so both cuts have nothing straight behind.
// With a = 2 and sin θ = 0.25, u = 1, and cos(π/2) / 0 is the 0/0 that the π/4 branch replaces.
double HornField(const ReferenceModel& m, double theta) {
    const double s = std::sin(theta);
    const double huygens = (1 + std::cos(theta)) / 2;
    if (m.cut == ReferenceCut::E) {
        const double x = Pi * m.apertureB * s;
        return huygens * (std::fabs(x) < 1e-12 ? 1.0 : std::sin(x) / x);
    }
    const double u = 2 * m.apertureA * s;
    // The cosine distribution's pattern; its 0/0 at u = ±1 has the limit π/4.
    if (std::fabs(std::fabs(u) - 1) < 1e-9)
        return huygens * Pi / 4;
    return huygens * std::cos(Pi * m.apertureA * s) / (1 - u * u);
}

// For CosN the exponent is for power, so the field is cos^(n/2). With n = 2 at 60°, the field is
// 0.5 (-6.02 dB), which is the power cos²60° = 0.25. Where cos θ ≤ 0 the field is 0 and reads as
// ZeroDb.
double Field(const ReferenceModel& m, double theta) {
    switch (m.kind) {
    case ReferenceKind::Isotropic:
        return 1.0;
    case ReferenceKind::Dipole:
        return m.cut == ReferenceCut::E ? DipoleField(m.length, theta) : 1.0;
    case ReferenceKind::Monopole:
        if (m.cut == ReferenceCut::H)
            return 1.0;
        // The monopole and its image make a dipole of twice its height,
        // whose broadside is the ground; below the ground there is no field.
        return std::sin(theta) < -1e-12 ? 0.0 : DipoleField(2 * m.length, theta);
    case ReferenceKind::CosN: {
        const double c = std::cos(theta);
        return c <= 0 ? 0.0 : std::pow(c, m.exponent / 2);
    }
    case ReferenceKind::UniformArray: {
        // ψ is in radians: 2π d sin θ plus β converted from degrees. With d = 0.5 and β = 0 at θ =
        // 0, ψ = 0, so the factor is 1 and the peak is at broadside.
        const double psi = 2 * Pi * m.spacing * std::sin(theta) + m.phaseDeg * Pi / 180;
        double element = 1.0;
        // A dipole across the axis has its own broadside along the axis.
        if (m.element == ArrayElement::HalfWaveDipole && m.cut == ReferenceCut::E)
            element = DipoleField(0.5, theta - Pi / 2);
        return ArrayFactor(m.elements, psi) * element;
    }
    case ReferenceKind::Horn:
        return HornField(m, theta);
    }
    // This is reached only for a kind outside the listed enumerators.
    return 1.0;
}

// A length is valid in the range (0, MaxWavelengths]. NaN and infinities are rejected.
bool Length(double v) {
    return std::isfinite(v) && v > 0 && v <= MaxWavelengths;
}

struct KindName {
    ReferenceKind kind;
    const char* name;
};
// The parser matches names only against this table. ReferenceModelText writes its own literals, so
// the two must spell each kind the same way ("cos", "array").
constexpr KindName KindNames[] = {
    {ReferenceKind::Isotropic, "isotropic"}, {ReferenceKind::Dipole, "dipole"},
    {ReferenceKind::Monopole, "monopole"},   {ReferenceKind::CosN, "cos"},
    {ReferenceKind::UniformArray, "array"},  {ReferenceKind::Horn, "horn"},
};

// Ten significant digits in 'g' form write 0.5 as "0.5" and keep a value through a round trip to
// ten digits.
QString Number(double v) {
    return QString::number(v, 'g', 10);
}

// why may be null. Returning false lets a caller write return Fail(...).
bool Fail(QString* why, const QString& text) {
    if (why)
        *why = text;
    return false;
}

// Sets one parameter of the model from "key=value"; false with the reason.
bool SetParameter(ReferenceModel& m, const QString& key, const QString& value, QString* why) {
    // The value is parsed as a double once. The number lambda reports the failure only when a
    // numeric key uses it, so element=dipole is not rejected as a non-number. A key that the kind
    // does not take reaches the final unknown-parameter failure; Isotropic takes no keys. No
    // ranges are checked here. A repeated key overwrites the earlier one.
    bool ok = false;
    const double v = value.toDouble(&ok);
    const auto number = [&](double& into) {
        if (!ok)
            return Fail(why, QStringLiteral("\"%1\" is not a number").arg(value));
        into = v;
        return true;
    };
    switch (m.kind) {
    case ReferenceKind::Dipole:
        if (key == QLatin1String("length"))
            return number(m.length);
        break;
    case ReferenceKind::Monopole:
        if (key == QLatin1String("height"))
            return number(m.length);
        break;
    case ReferenceKind::CosN:
        if (key == QLatin1String("n"))
            return number(m.exponent);
        break;
    case ReferenceKind::UniformArray:
        if (key == QLatin1String("elements")) {
            // elements is read with toInt, so a value such as 4.5 is refused rather than
            // truncated.
            const int n = value.toInt(&ok);
            if (!ok)
                return Fail(why, QStringLiteral("\"%1\" is not a whole number").arg(value));
            m.elements = n;
            return true;
        }
        if (key == QLatin1String("spacing"))
            return number(m.spacing);
        if (key == QLatin1String("phase"))
            return number(m.phaseDeg);
        if (key == QLatin1String("element")) {
            if (value == QLatin1String("isotropic"))
                m.element = ArrayElement::Isotropic;
            else if (value == QLatin1String("dipole"))
                m.element = ArrayElement::HalfWaveDipole;
            else
                return Fail(why,
                            QStringLiteral("element \"%1\": use isotropic or dipole").arg(value));
            return true;
        }
        break;
    case ReferenceKind::Horn:
        if (key == QLatin1String("a"))
            return number(m.apertureA);
        if (key == QLatin1String("b"))
            return number(m.apertureB);
        break;
    case ReferenceKind::Isotropic:
        break;
    }
    return Fail(why, QStringLiteral("unknown parameter \"%1\"").arg(key));
}

} // namespace

double ReferenceFieldDb(const ReferenceModel& model, double angleDeg) {
    return Db(Field(model, angleDeg * Pi / 180));
}

// The cut is not checked. The final false covers a kind outside the enumerators.
bool ValidReferenceModel(const ReferenceModel& m) {
    switch (m.kind) {
    case ReferenceKind::Isotropic:
        return true;
    case ReferenceKind::Dipole:
    case ReferenceKind::Monopole:
        return Length(m.length);
    case ReferenceKind::CosN:
        return std::isfinite(m.exponent) && m.exponent >= 0 && m.exponent <= 1000;
    case ReferenceKind::UniformArray:
        return m.elements >= 1 && m.elements <= 1000 && Length(m.spacing) &&
               std::isfinite(m.phaseDeg) && std::fabs(m.phaseDeg) <= 360;
    case ReferenceKind::Horn:
        return Length(m.apertureA) && Length(m.apertureB);
    }
    return false;
}

// The cut is left out because the plane supplies it. The array case fills %1 with the int and then
// %2..%4 with the three-string arg.
QString ReferenceModelText(const ReferenceModel& m) {
    switch (m.kind) {
    case ReferenceKind::Isotropic:
        return QStringLiteral("isotropic");
    case ReferenceKind::Dipole:
        return QStringLiteral("dipole:length=") + Number(m.length);
    case ReferenceKind::Monopole:
        return QStringLiteral("monopole:height=") + Number(m.length);
    case ReferenceKind::CosN:
        return QStringLiteral("cos:n=") + Number(m.exponent);
    case ReferenceKind::UniformArray:
        return QStringLiteral("array:elements=%1,spacing=%2,phase=%3,element=%4")
            .arg(m.elements)
            .arg(Number(m.spacing), Number(m.phaseDeg),
                 m.element == ArrayElement::HalfWaveDipole ? QStringLiteral("dipole")
                                                           : QStringLiteral("isotropic"));
    case ReferenceKind::Horn:
        return QStringLiteral("horn:a=%1,b=%2").arg(Number(m.apertureA), Number(m.apertureB));
    }
    return {};
}

std::optional<ReferenceModel> ParseReferenceModel(const QString& text, QString* why) {
    // With no colon, indexOf gives -1 and left(-1) returns the whole text, so "isotropic" alone
    // names a model that keeps its defaults.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString name = text.left(colon).trimmed();
    ReferenceModel m;
    bool known = false;
    for (const KindName& k : KindNames) {
        if (name == QLatin1String(k.name)) {
            m.kind = k.kind;
            known = true;
        }
    }
    if (!known) {
        Fail(why, QStringLiteral("unknown model \"%1\": use isotropic, dipole, monopole, cos, "
                                 "array or horn")
                      .arg(name));
        return std::nullopt;
    }
    if (colon >= 0) {
        // An empty list after the colon ("dipole:") splits into one empty pair with no '=' and
        // fails here.
        for (const QString& pair : text.mid(colon + 1).split(QLatin1Char(','))) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals < 0) {
                Fail(why, QStringLiteral("\"%1\" is no parameter=value").arg(pair));
                return std::nullopt;
            }
            if (!SetParameter(m, pair.left(equals).trimmed(), pair.mid(equals + 1).trimmed(), why))
                return std::nullopt;
        }
    }
    // Ranges are checked last, so "dipole:length=0" parses but is refused here.
    if (!ValidReferenceModel(m)) {
        Fail(why, QStringLiteral("the parameters of \"%1\" are out of range").arg(text));
        return std::nullopt;
    }
    return m;
}
