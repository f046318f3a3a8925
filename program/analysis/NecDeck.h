#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>

#include <array>
#include <optional>

// The deck handed to the engine, and what it tells about the run.
struct NecPreparedDeck {
    QByteArray text;
    bool excited = false;  // the deck has an EX card
    int frequencies = 1;   // steps of the FR card in force
    double firstMHz = 0.0; // that card's first frequency
};

// The cards of a NEC2 deck that ask for the two principal cuts. The deck's
// antenna is read as lying with its E plane in the x-z plane and its H plane
// in the x-y plane, as a dipole or the elements of a Yagi along z with the
// boom along x: the E cut turns θ through 0..359 degrees at φ = 0 (asked as
// θ 0..180 at φ = 0 and at φ = 180, so that over a ground, where the engine
// gives the upper half space only, both sides of the zenith come), the H cut
// turns φ through 0..359 degrees at θ = 90.
//
// The user's deck is kept up to its EN card, less its own pattern requests
// (RP) and executions (XQ); the two requests and EN follow. Its leading
// comment cards become one bare CE card, so that no text of the user's
// reaches the engine's output. An FR card of several steps keeps its first
// frequency only. Line ends become LF; anything after EN is left out.
NecPreparedDeck PrepareNecDeck(const QByteArray& deck);

// The level of a degree the engine gave no field for, or a zero of the
// field: far under any floor, so that it reads as the floor.
inline constexpr float NecNoFieldDb = -300.0f;

struct NecCuts {
    std::array<float, AngleCount> e{}; // dB of the total field, degree = θ
    std::array<float, AngleCount> h{}; // dB of the total field, degree = φ
    // Over a ground the engine leaves out the lower half space: the E cut's
    // degrees 91..269 then hold NecNoFieldDb.
    bool lowerHalfMissing = false;
};

// The two cuts from nec2c's output: the first two RADIATION PATTERNS tables
// (the first frequency's), each row's total field from its E(θ) and E(φ)
// magnitudes, 20 log10 √(|Eθ|² + |Eφ|²). Nothing unless the E table gives
// every degree of the upper half (0..90 and 270..359) and the H table all
// 360 degrees.
std::optional<NecCuts> ReadNecCuts(const QByteArray& output);
