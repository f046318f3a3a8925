#pragma once

#include "analysis/GainBudget.h"
#include "analysis/GainByComparison.h"

#include <QString>
#include <QStringList>

#include <optional>

class MessagesToStandardError;

// One side of a comparison: an antenna file and the plane in it (1 = E,
// 2 = H, or a pattern number 1..8).
struct TGainPlaneArgument {
    QString file;
    int plane = 1;
};

// `orbitscan gain --ref REF.ant[:E|H] --ref-gain G[dBi|dBd] AUT.ant[:E|H]
// [--json]` and the budget's terms.
struct TGainRequest {
    TGainPlaneArgument reference;
    TGainPlaneArgument underTest;
    double referenceGainDbi = 0.0;
    GainBudgetSettings budget;
    bool json = false;
};

// Options of the gain command that take a value.
bool GainOptionTakesValue(const QString& name);

// The request of the gain command's options and words; the reason in error
// when they make none.
TGainRequest ParseGainRequest(const QStringList& positional,
                              const QList<std::pair<QString, std::optional<QString>>>& options,
                              QString& error);

// "FILE", "FILE:E", "FILE:H" or "FILE:n" (n = 1..8): the file and its plane.
TGainPlaneArgument GainPlaneArgument(const QString& word);

// "10", "10dBi", "7.85 dBd": the gain in dBi; nothing for anything else.
std::optional<double> ParseStatedGain(const QString& text);

// Reads both files, measures the gain and writes it on standard output, as
// text or JSON. 0 when the gain (or a bound of it) was given; 1 when a file
// cannot be read, a plane does not exist or the gain is refused, with the
// reason on standard error (and in the JSON document).
int RunGain(const TGainRequest& request, MessagesToStandardError& messages);
