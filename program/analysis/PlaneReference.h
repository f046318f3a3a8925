#pragma once

#include "ReferenceModel.h"
#include "antenna/Antenna.h"

#include <QString>

#include <array>
#include <optional>

// A folder plane's reference pattern: a built-in model, or one cut computed
// from a NEC2 deck, and where its peak goes. Kept in the plane's extra block
// ReferenceKey as JSON:
//   {"source": "model", "model": "dipole:length=0.5", "cut": "E", "align": "msp"}
//   {"source": "nec", "deck": "dipole.nec", "cut": "E", "align": 90,
//    "levels": [360 numbers, dB, one per degree of the deck's cut]}
// "align" is "msp" (the measured plane's MSP) or an angle in degrees.
struct TPlaneReference {
    enum class Source { Model, Nec };
    Source source = Source::Model;
    ReferenceModel model; // Source::Model; its cut is the plane's
    ReferenceCut cut = ReferenceCut::E;
    QString deckName; // Source::Nec: the deck's file name, without its folder
    std::array<float, AngleCount> necLevels{}; // Source::Nec: finite dB, not normalised
    std::optional<double> alignAngle;          // nothing: onto the measured MSP

    bool operator==(const TPlaneReference&) const = default;
};

inline constexpr char ReferenceKey[] = "reference";

// The plane's reference, or nothing when it has none or its block is not a
// reference this program can draw (an unknown source or model, parameters out
// of range, not 360 finite levels, an angle that is no finite number).
std::optional<TPlaneReference> PlaneReferenceOf(const TPlan& plan);

// Stores the reference in the plane's extras, replacing any other.
void SetPlaneReference(TPlan& plan, const TPlaneReference& reference);

void ClearPlaneReference(TPlan& plan);

// What the reference is, in the machine form `orbitscan` writes: the model's
// text ("dipole:length=0.5") or the deck's file name.
QString ReferenceSourceText(const TPlaneReference& reference);

// What the reference is, as the Pattern Metrics window and the printout name
// it: the model's name in the current language, with its parameters in the
// user's number format ("Pyramidal horn (a = 2 λ, b = 1.5 λ)", the parameters
// parted by "; " where the decimal separator is a comma), or the deck's file
// name. The short and half-wave dipoles are named by their names alone.
QString ReferenceDisplayName(const TPlaneReference& reference);
