#pragma once

#include "NecDeck.h"

#include <QString>

// How far one run of the NEC2 engine may go: its wall time, the bytes it may
// write (its output file and its messages), and its address space.
struct NecRunLimits {
    int timeLimitMs = 60000;
    qint64 outputLimitBytes = 64LL << 20;
    qint64 memoryLimitBytes = 2LL << 30;
};

enum class NecFailure {
    None,
    Missing,        // the engine is not installed (or not on the PATH)
    DeckUnreadable, // the deck cannot be opened or read
    DeckNotAFile,   // the deck is a pipe, a device or a folder
    DeckTooLarge,   // the deck is larger than any deck
    NoExcitation,   // the deck has no EX card: every level would be zero
    NotStarted,     // the engine was found but could not be started
    Refused,        // the engine stopped with an error
    Crashed,        // the engine was stopped by a signal
    TimedOut,       // the engine did not finish in time and was stopped
    OutputTooLarge, // the engine wrote more than allowed and was stopped
    NoPatterns,     // the output holds no two complete cuts
};

struct NecRun {
    NecFailure failure = NecFailure::None;
    // What the engine said about a refused deck: the last line in words of
    // its messages, or else of its output, at most a line's worth.
    QString detail;
    NecCuts cuts;
    int frequencies = 1;   // the deck's frequencies; the cuts are the first's
    double firstMHz = 0.0; // that first frequency, when the deck has several
};

// The engine's program name, found on the PATH.
inline constexpr char NecProgram[] = "nec2c";

// Runs the deck through the engine (program: a name looked up on the PATH or
// a path) with the two cuts' requests (NecDeck.h), in a temporary folder of
// its own that goes with the run, without a shell, within the limits: the
// time limit runs from the call, before the deck is read. Only a regular
// file is read as a deck; nothing else changes.
NecRun RunNecDeck(const QString& deckPath, const QString& program = QLatin1String(NecProgram),
                  const NecRunLimits& limits = {});

// The message of a failed run in the current language: the deck's path, a
// carriage return, the cause, and the engine's words after a refused deck.
QString NecFailureMessage(const QString& deckPath, const NecRun& run);

// What a successful run leaves out, in the current language: the deck's
// path, then a line for each of several frequencies (the first's cuts are
// used) and a ground (no level under the horizon); empty when nothing is
// left out.
QString NecRunNotice(const QString& deckPath, const NecRun& run);
