#include "Acquisition.h"

#include "antenna/Measurements.h"

#include <cmath>

namespace {

// Forward steps shorter than half a turn are the positioner turning; a longer
// step is read as a move backwards (no degree in between is filled).
constexpr int LongestForwardStep = 180;

// Degrees from `from` forward to `to`, 0..359.
int ForwardDistance(int from, int to) {
    return (to - from + 360) % 360;
}

// Stores one level at degree k of the acquisition plane, with the running maximum.
void StoreLevel(TPlan& plane, int k, float level) {
    plane.Data[k] = level;
    ApplyRunningMaximum(plane, k, level);
}

// Fills the degrees strictly after `first` up to `last` (included) that lie on
// the step from the previous reading (at `from`, level `fromLevel`) to the
// current one (at `to`, level `toLevel`), by linear interpolation in dB.
void FillStep(TPlan& plane, int from, float fromLevel, int to, float toLevel, int first, int last) {
    const int step = ForwardDistance(from, to);
    for (int j = ForwardDistance(from, first) + 1; j <= ForwardDistance(from, last); ++j) {
        const float level = j == step ? toLevel
                                      : fromLevel + (toLevel - fromLevel) * static_cast<float>(j) /
                                                        static_cast<float>(step);
        StoreLevel(plane, (from + j) % 360, level);
    }
}

} // namespace

TReadingOutcome ApplyReading(TAcquisitionState& state, TAntenna& acquisitionSlot, bool twoDView,
                             float rawLevel, int rawPosition, float attenuation) {
    TReadingOutcome outcome;
    // Only a reading on the circle with a real level counts; anything else
    // leaves the state and the plane as they were.
    if (rawPosition < 0 || rawPosition >= AngleCount || !std::isfinite(rawLevel))
        return outcome;
    outcome.Accepted = true;
    state.RawLevel = rawLevel;
    state.RawPosition = rawPosition;

    const int previous = state.ShownPosition;
    const float previousLevel = state.ShownLevel;
    const int k = (rawPosition - state.PositionReference + 360) % 360;
    const int step = ForwardDistance(previous, k);
    const bool forward = step > 0 && step < LongestForwardStep;
    // The start angle lies strictly between the previous and the current reading.
    const int toStart = ForwardDistance(previous, state.StartAngle);
    const bool runSet = state.StartAngle >= 0 && state.StartAngle < AngleCount;
    const bool startPassed = runSet && forward && toStart > 0 && toStart < step;
    state.ShownLevel = rawLevel;
    state.ShownPosition = k;

    // Recording starts on the reading after the one at the start angle, or on
    // a reading whose step passed over the start angle.
    const bool wasRecording = state.Recording;
    const bool runArmed = runSet && twoDView && state.Offset != 0;
    if (!wasRecording && runArmed && (previous == state.StartAngle || startPassed))
        state.Recording = true;

    if (state.Recording) {
        TPlan& plane = acquisitionSlot.Plans[1];
        const bool backAtStart = wasRecording && (forward ? startPassed || k == state.StartAngle
                                                          : k == state.StartAngle && step != 0);
        if (forward) {
            // Degrees the positioner passed between two readings take the line
            // between them; the revolution's degrees only, up to the start angle.
            const int first =
                wasRecording || previous == state.StartAngle ? previous : state.StartAngle;
            const int last = backAtStart ? state.StartAngle : k;
            FillStep(plane, previous, previousLevel, k, rawLevel, first, last);
        } else {
            StoreLevel(plane, k, rawLevel);
        }
        outcome.SampleStored = true;
        if (backAtStart) {
            ComputeHalfPower(plane.MSP, plane.Data, plane.MSL, plane.HalfPower1, plane.HalfPower2);
            plane.Empty = false;
            plane.Visible = true;
            acquisitionSlot.Empty = false;
            plane.Attenuation = attenuation;
            outcome.RevolutionComplete = true;
        }
    }
    state.PreviousPosition = k;
    return outcome;
}

void FillRevolutionStart(TPlan& plane, const TAcquisitionState& state, int previous,
                         float previousLevel) {
    const int k = state.ShownPosition;
    if (k == state.StartAngle)
        return;
    FillStep(plane, previous, previousLevel, k, state.ShownLevel, state.StartAngle, k);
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
