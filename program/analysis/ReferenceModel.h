#pragma once

#include <QString>

#include <optional>

// The built-in theoretical patterns a measured plane can be compared with.
// Each gives its field in one principal cut as a function of the angle from
// boresight in that cut, in degrees; lengths are in wavelengths.
enum class ReferenceKind {
    Isotropic,
    Dipole,       // centre-fed thin dipole of length L/λ
    Monopole,     // thin monopole of height h/λ on an infinite ground plane
    CosN,         // power pattern cosⁿθ in the front half, nothing behind
    UniformArray, // N equal elements, spacing d/λ, progressive phase β
    Horn,         // pyramidal horn of aperture a×b in λ
};

// Which principal cut of the antenna a plane holds.
enum class ReferenceCut { E, H };

// The element of a uniform array: an isotropic source, or a half-wave
// dipole lying across the array's axis, side by side with the others as the
// elements of a Yagi: in the E cut (the plane that holds the dipoles) its own
// pattern, broadside along the array's axis; in the H cut all round.
enum class ArrayElement { Isotropic, HalfWaveDipole };

struct ReferenceModel {
    ReferenceKind kind = ReferenceKind::Dipole;
    ReferenceCut cut = ReferenceCut::E;
    double length = 0.5;  // dipole L/λ; monopole h/λ
    double exponent = 2;  // cosⁿ
    int elements = 4;     // array N
    double spacing = 0.5; // array d/λ
    double phaseDeg = 0;  // array β, degrees
    ArrayElement element = ArrayElement::Isotropic;
    double apertureA = 2;   // horn, across the H-plane side (cosine field), λ
    double apertureB = 1.5; // horn, across the E-plane side (uniform field), λ

    bool operator==(const ReferenceModel&) const = default;
};

// The presets of the dialog and of `orbitscan compare`.
inline constexpr double ShortDipoleLength = 0.1;
inline constexpr double HalfWaveDipoleLength = 0.5;

// The model's field in its cut at angleDeg from boresight, in dB of the
// field's magnitude (not normalised; a zero of the field is -1000 dB).
//
// Conventions: boresight is 0 degrees; the dipole's axis and a uniform
// array's axis lie in the cut at ±90 degrees (broadside at 0); the
// monopole's cut is the vertical one, 0 and 180 degrees along the ground,
// 90 overhead, nothing below the ground (180..360); the horn uses the
// Huygens element's (1 + cos θ)/2. The H cut of a dipole or a monopole is
// the circle round its axis: 0 dB everywhere.
double ReferenceFieldDb(const ReferenceModel& model, double angleDeg);

// The parameters lie where the formulas hold: lengths and apertures finite
// and positive (at most 100 λ), 1 to 1000 elements, the exponent 0 to 1000,
// the phase -360..360 degrees.
bool ValidReferenceModel(const ReferenceModel& model);

// The model as a name and parameters, "dipole:length=0.5",
// "array:elements=8,spacing=0.5,phase=0,element=isotropic", with the cut
// left out (the plane gives it): isotropic, dipole:length, monopole:height,
// cos:n, array:elements,spacing,phase,element (isotropic or dipole),
// horn:a,b. A parameter not given keeps its default; the short and
// half-wave dipoles are "dipole:length=0.1" and "dipole:length=0.5".
QString ReferenceModelText(const ReferenceModel& model);
// The model of such a text, or nothing with what is wrong in why.
std::optional<ReferenceModel> ParseReferenceModel(const QString& text, QString* why = nullptr);
