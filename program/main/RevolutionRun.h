#pragma once

#include "Acquisition.h"
#include "analysis/RevolutionAverage.h"

#include <vector>

// The complete revolutions of a run of several that ended before its last
// one (Stop, a lost module), with what storing their average needs: the start
// angle (the order in which MSL and MSP are found) and the attenuator setting.
// The revolution under way when the run ended is never among them.
struct TCompleteRevolutions {
    int Target = 0;
    int StartAngle = 0;
    float Attenuation = 0.0f;
    std::vector<TRevolutionLevels> Turns;

    int Count() const { return static_cast<int>(Turns.size()); }
};

// Puts the average of complete revolutions into the acquisition slot's plane
// as the end of a run would leave it: the mean levels with MSL, MSP and the
// half-power angles, the spread when there are two or more, the attenuation,
// and the plane no longer empty and visible.
void StoreCompleteRevolutions(const TCompleteRevolutions& complete, TAntenna& acquisitionSlot);

// The revolutions of a run that records several turns without stopping the
// positioner. A run of one revolution passes through untouched; a longer run
// keeps each finished turn, starts the next one in the acquisition plane and,
// after the last, leaves the average of all of them there. A run that ends
// early hands over the turns it finished.
class TRevolutionRun {
public:
    static constexpr int MaxRevolutions = 20;

    // A new run of this many revolutions (brought into 1..20).
    void Begin(int revolutions);
    // No run: the turns recorded so far are dropped.
    void Clear();
    // The run ends before its last revolution: its complete revolutions (none
    // for a run of one revolution), taken with the state of the run and the
    // acquisition plane; then no run.
    TCompleteRevolutions Abandon(const TAcquisitionState& state, const TPlan& plane);

    int Target() const { return target_; }
    // The revolution being recorded, 1..Target().
    int Current() const { return static_cast<int>(turns_.size()) + 1; }

    // Called when a reading has completed a revolution in the acquisition
    // slot's plane 1; previous and previousLevel are the reading before it.
    // True when the run is over (with several revolutions the plane then
    // holds their average and its spread); false when the plane has been made
    // ready for the next revolution, with the degrees that the completing step
    // carried past the start angle already filled, as within a revolution.
    bool RevolutionEnded(TAntenna& acquisitionSlot, const TAcquisitionState& state, int previous,
                         float previousLevel);

    // Notes a reading at elapsedMs after Start, for the time left.
    void NoteReading(const TAcquisitionState& state, long long elapsedMs);
    // Seconds left until the last revolution ends, from the pace of the
    // degrees recorded so far; negative while no degree has been recorded.
    double SecondsLeft(const TAcquisitionState& state, long long elapsedMs) const;

private:
    int DegreesDone(const TAcquisitionState& state) const;

    int target_ = 1;
    std::vector<TRevolutionLevels> turns_;
    long long recordingSinceMs_ = -1;
};
