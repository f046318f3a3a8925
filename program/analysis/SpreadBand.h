#pragma once

#include "antenna/Antenna.h"

#include <array>
#include <optional>

// Which band of an averaged plane's spread the views shade behind its trace.
enum class TSpreadBand { MinMax, MeanSd };

// The band's lower and upper level per degree, in dB.
struct TSpreadBandEdges {
    std::array<float, AngleCount> Lower{};
    std::array<float, AngleCount> Upper{};
};

// The edges of a plane's band: the lowest and highest level seen, or the
// plane's mean power less and plus one standard deviation of the powers
// (RevolutionAverage.h), in dB. Nothing for a plane without a spread. An edge
// that is no finite number falls back on the plane's level, and no edge goes
// below the bench's -30 dB floor, where the foot of a deviation larger than
// the mean lies.
std::optional<TSpreadBandEdges> SpreadBandEdges(const TPlan& plane, TSpreadBand band);
