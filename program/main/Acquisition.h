#pragma once

#include "antenna/Antenna.h"

// The acquisition's own state, kept between display-timer ticks.
struct TAcquisitionState {
    bool Recording = false;
    int RawPosition = 0;
    float RawLevel = 0.0f;
    float ShownLevel = 0.0f;
    int ShownPosition = 0;
    int PreviousPosition = 0;
    // Plotting-start offset in degrees; 0 when none is set.
    int Offset = 0;
    // Shown position at which recording starts and ends; NoRun when idle.
    int StartAngle = NoRun;
    int PositionReference = 0;

    static constexpr int NoRun = 400;
};

// What one reading did.
struct TReadingOutcome {
    bool Accepted = false;     // the position was a reading 0..359
    bool SampleStored = false; // a level went into the acquisition plane
    bool RevolutionComplete = false;
};

// Applies one reading of the module (raw level and position) to the state and,
// while recording, to the acquisition plane. Only a position 0..359 with a
// finite level is a reading; anything else changes nothing, so the raw values
// (and the position reference taken from them) are always those of an
// accepted reading. Recording starts on the reading after the one whose shown
// position equals the start angle, or on the first reading past it when the
// positioner stepped over it (2D view only), and ends when the shown position
// comes back to, or steps over, the start angle from another position.
// Degrees the positioner passed between two readings take the level of the
// straight line in dB between those two readings. The running maximum gives
// MSL and MSP. At the end the plane's half-power angles are computed and the
// plane becomes non-empty and visible; attenuation is the attenuator setting
// of the run.
TReadingOutcome ApplyReading(TAcquisitionState& state, TAntenna& acquisitionSlot, bool twoDView,
                             float rawLevel, int rawPosition, float attenuation);

// After a reading that completed a revolution by stepping over the start
// angle, fills the degrees of that step past the start angle (up to the
// reading) into a fresh plane, as the next revolution's first degrees;
// previous and previousLevel are the reading before it. A revolution that
// ended on the start angle itself leaves nothing to fill.
void FillRevolutionStart(TPlan& plane, const TAcquisitionState& state, int previous,
                         float previousLevel);

// Start angle of a run: the shown position plus the offset (3 when none is set).
int RunStartAngle(TAcquisitionState& state);

// New attenuation (0..49 dB) after one of the four attenuation buttons:
// down to the next multiple of 10, down 1, up 1, up to the next multiple of 10.
enum class TAttenuationStep { DownTen, DownOne, UpOne, UpTen };
int AttenuationAfter(TAttenuationStep step, int shown);
