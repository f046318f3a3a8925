/*
 * Records a run of several revolutions into plane 1 of the acquisition slot. Begin sets the target
 * and clears any earlier run. RevolutionEnded keeps each finished turn, then either clears the
 * plane for the next turn or writes the average of all turns into it. Abandon hands over the
 * finished turns when a run stops early. NoteReading marks when recording began, so that
 * SecondsLeft can project the time left from the pace so far.
 */
#include "RevolutionRun.h"

#include <algorithm>

void TRevolutionRun::Begin(int revolutions) {
    Clear();
    // Out-of-range counts are brought in rather than refused: Begin(0) runs one revolution and
    // Begin(25) runs MaxRevolutions.
    target_ = std::clamp(revolutions, 1, MaxRevolutions);
}

void TRevolutionRun::Clear() {
    target_ = 1;
    turns_.clear();
    recordingSinceMs_ = -1;
}

TCompleteRevolutions TRevolutionRun::Abandon(const TAcquisitionState& state, const TPlan& plane) {
    TCompleteRevolutions complete;
    // A run of one revolution keeps no turns, so it returns the default result, with Target 0 and
    // Count 0.
    if (target_ > 1) {
        complete.Target = target_;
        complete.StartAngle = state.StartAngle;
        // Set at the end of each revolution; the unfinished one has not changed it.
        complete.Attenuation = plane.Attenuation;
        complete.Turns = std::move(turns_);
    }
    Clear();
    return complete;
}

void StoreCompleteRevolutions(const TCompleteRevolutions& complete, TAntenna& acquisitionSlot) {
    TPlan& plane = acquisitionSlot.Plans[1];
    ApplyAverage(plane, AverageRevolutions(complete.Turns), complete.StartAngle);
    plane.Attenuation = complete.Attenuation;
    plane.Empty = false;
    plane.Visible = true;
    acquisitionSlot.Empty = false;
}

bool TRevolutionRun::RevolutionEnded(TAntenna& acquisitionSlot, const TAcquisitionState& state,
                                     int previous, float previousLevel) {
    // A single-revolution run keeps nothing; the plane as recorded is already the result.
    if (target_ <= 1)
        return true;
    TPlan& plane = acquisitionSlot.Plans[1];
    TRevolutionLevels levels;
    // The finished turn's levels are copied out before the plane is either averaged or zeroed
    // below.
    std::copy(std::begin(plane.Data), std::end(plane.Data), levels.begin());
    turns_.push_back(levels);
    // With a target of 3, the third push makes the size 3, so the plane gets the average and
    // turns_ is emptied.
    if (static_cast<int>(turns_.size()) >= target_) {
        ApplyAverage(plane, AverageRevolutions(turns_), state.StartAngle);
        turns_.clear();
        return true;
    }
    // The next turn starts as the run's reset left the first one.
    std::fill(std::begin(plane.Data), std::end(plane.Data), 0.0f);
    plane.MSL = -30.0f;
    plane.MSP = 0;
    plane.HalfPower1 = 0.0f;
    plane.HalfPower2 = 0.0f;
    plane.Empty = true;
    acquisitionSlot.Empty = true;
    // This comes after the reset, so the degrees it fills are not wiped by it.
    FillRevolutionStart(plane, state, previous, previousLevel);
    return false;
}

void TRevolutionRun::NoteReading(const TAcquisitionState& state, long long elapsedMs) {
    // Only the first reading taken while recording sets the mark; later readings leave it alone.
    if (state.Recording && recordingSinceMs_ < 0)
        recordingSinceMs_ = elapsedMs;
}

int TRevolutionRun::DegreesDone(const TAcquisitionState& state) const {
    if (!state.Recording || state.StartAngle < 0 || state.StartAngle >= AngleCount)
        return 0;
    // If StartAngle is 350 and ShownPosition is 10, (10 - 350 + 360) % 360 gives 20 degrees into
    // this turn.
    const int inTurn = (state.ShownPosition - state.StartAngle + AngleCount) % AngleCount;
    // With two turns already stored, that becomes 2 * 360 + 20 = 740.
    return static_cast<int>(turns_.size()) * AngleCount + inTurn;
}

double TRevolutionRun::SecondsLeft(const TAcquisitionState& state, long long elapsedMs) const {
    const int done = DegreesDone(state);
    if (done <= 0 || recordingSinceMs_ < 0)
        return -1.0;
    const double msPerDegree = static_cast<double>(elapsedMs - recordingSinceMs_) / done;
    // If 10000 ms covered 20 degrees, that is 500 ms per degree; with a target of 2, 700 degrees
    // remain, giving 350 seconds.
    return msPerDegree * (target_ * AngleCount - done) / 1000.0;
}
