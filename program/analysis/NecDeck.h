#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>

#include <array>
#include <optional>

// The cards of a NEC2 deck that ask for the two principal cuts. The deck's
// antenna is read as lying with its E plane in the x-z plane and its H plane
// in the x-y plane, as a dipole or the elements of a Yagi along z with the
// boom along x: the E cut turns θ through 0..359 degrees at φ = 0, the H cut
// turns φ through 0..359 degrees at θ = 90.
//
// The user's deck is kept up to its EN card, less its own pattern requests
// (RP) and executions (XQ); the two requests and EN follow. Line ends become
// LF; anything after EN is left out.
QByteArray NecPatternDeck(const QByteArray& deck);

struct NecCuts {
    std::array<float, AngleCount> e{}; // dB of the total field, degree = θ
    std::array<float, AngleCount> h{}; // dB of the total field, degree = φ
};

// The two cuts from nec2c's output: the first two RADIATION PATTERNS tables
// (the first frequency's), each row's total field from its E(θ) and E(φ)
// magnitudes, 20 log10 √(|Eθ|² + |Eφ|²). Nothing unless both tables give
// all 360 degrees.
std::optional<NecCuts> ReadNecCuts(const QByteArray& output);
