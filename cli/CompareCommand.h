#pragma once

#include <QString>

class MessagesToStandardError;

// `orbitscan compare FILE --model MODEL | --nec DECK [--json]`: each pattern of
// the file beside a reference, as Options > Reference Pattern sets it in the
// program: a built-in model (ReferenceModel.h's text, "dipole:length=0.5") or
// the cuts of a NEC2 deck computed by nec2c, the E cut on the E plane (and on
// every pattern of a phased-array file), the H cut on the H plane, each
// turned onto the pattern's MSP. Writes the reference's figures beside the
// measured ones and the difference in dB, as a table or as JSON. 0 on
// success; 1 when the file cannot be read or the deck cannot be computed.
struct TCompareRequest {
    QString file;
    QString model; // the model's text, or empty for a deck
    QString deck;
    bool json = false;
};

int RunCompare(const TCompareRequest& request, MessagesToStandardError& messages);
