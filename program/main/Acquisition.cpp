#include "Acquisition.h"

#include "antenna/Measurements.h"

TReadingOutcome ApplyReading(TAcquisitionState& state, TAntenna& acquisitionSlot, bool twoDView,
                             float rawLevel, int rawPosition, float attenuation) {
    TReadingOutcome outcome;
    state.RawLevel = rawLevel;
    state.RawPosition = rawPosition;
    if (rawPosition < 0 || rawPosition >= AngleCount)
        return outcome;
    outcome.Accepted = true;

    // The start is decided on the previous reading's shown position.
    if (twoDView && state.Offset != 0 && state.ShownPosition == state.StartAngle)
        state.Recording = true;
    state.ShownLevel = rawLevel;
    state.ShownPosition = (rawPosition - state.PositionReference + 360) % 360;

    if (state.Recording) {
        TPlan& plane = acquisitionSlot.Plans[1];
        const int k = state.ShownPosition;
        plane.Data[k] = rawLevel;
        outcome.SampleStored = true;
        ApplyRunningMaximum(plane, k, rawLevel);
        if (k == state.StartAngle && k != state.PreviousPosition) {
            ComputeHalfPower(plane.MSP, plane.Data, plane.MSL, plane.HalfPower1, plane.HalfPower2);
            plane.Empty = false;
            plane.Visible = true;
            acquisitionSlot.Empty = false;
            plane.Attenuation = attenuation;
            outcome.RevolutionComplete = true;
        }
    }
    state.PreviousPosition = state.ShownPosition;
    return outcome;
}

int RunStartAngle(TAcquisitionState& state) {
    if (state.Offset == 0)
        state.Offset = 3;
    state.StartAngle = (state.ShownPosition + 360 + state.Offset) % 360;
    return state.StartAngle;
}

int AttenuationAfter(TAttenuationStep step, int a) {
    switch (step) {
    case TAttenuationStep::DownTen:
        return a <= 10 ? 0 : a <= 20 ? 10 : a <= 30 ? 20 : a <= 40 ? 30 : 40;
    case TAttenuationStep::DownOne:
        return a > 0 ? a - 1 : a;
    case TAttenuationStep::UpOne:
        return a < 49 ? a + 1 : a;
    case TAttenuationStep::UpTen:
        return a < 10 ? 10 : a < 20 ? 20 : a < 30 ? 30 : a < 40 ? 40 : 49;
    }
    return a;
}
