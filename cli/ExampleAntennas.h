#pragma once

#include "antenna/Antenna.h"

#include <QString>

#include <vector>

// The antennas of examples/, made from the simulated bench's pattern models
// as the bench would record them: each level is the model's, relative to its
// peak, plus the level the peak reached the detector at, held at the bench's
// floor of -30 dB; MSL, MSP and the half-power angles are measured as at the
// end of a revolution.
struct TExampleAntenna {
    QString FileName; // without a folder
    TAntenna Antenna;
};

std::vector<TExampleAntenna> ExampleAntennas();
