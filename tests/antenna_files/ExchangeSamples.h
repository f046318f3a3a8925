#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QIODevice>

// Antennas that the exchange format tests write and read back.

// Two planes. E: a lobe across the seam (0 dB at 0, -0.5 at 1 and 359), -20
// elsewhere, with -12.345 at 100, the floor at 101 and 1e-05 at 102. H: -3
// with NaN at 100, +inf at 101, -inf at 102 and 0 at 359. Texts that neither
// format carries whole.
TAntenna SeamAntenna();

// Folder 6 with patterns in planes 1 (-1, 0 at 45), 3 (the floor, -3 at 90)
// and 8 (-0.25, 0 at 180); plane 2 is empty but holds a stray level -7 at 30.
TAntenna EightPatternsSomeEmpty();

// Folder 6 whose only pattern, plane 1, is 0 dB at every angle.
TAntenna AllZeroPattern();

// Equal levels, NaN matching NaN.
bool SameLevels(const float (&a)[AngleCount], const float (&b)[AngleCount]);

// The plane with MSL, MSP and the half-power angles measured from its levels.
TPlan MeasuredCopy(const TPlan& plan);

// Reads bytes from memory with reader (ImportCsvStream, ImportMsiStream) into
// antenna, first reset for slot; the reader's result.
int ReadExchangeBytes(int (*reader)(TAntenna&, QIODevice&, TReadFailure*), const QByteArray& bytes,
                      TAntenna& antenna, int slot);
