/*
 * Drives the reading-by-reading acquisition logic without a window. ApplyReading feeds each
 * positioner reading into a TAcquisitionState and writes samples into plane 1 of a TAntenna, while
 * RunStartAngle fixes the start past the shown position. The tests cover when recording starts and
 * a turn closes, rejection of off-circle positions and non-finite levels, linear fill of degrees
 * stepped over, and the attenuation buttons. Through TRevolutionRun they also cover averaging
 * turns in power, with min, max and spread kept alongside. Every test that starts a run takes one
 * reading before RunStartAngle.
 */
#include "main/Acquisition.h"
#include "main/RevolutionRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

namespace {

struct AcquisitionRun {
    AcquisitionRun() { acquisition.Reset(nullptr, QString(), 1); }
    // Each reading passes an attenuation of 7, which the completed plane records; the level
    // defaults to −10 dB.
    TReadingOutcome Read(int position, float level = -10.0f) {
        return ApplyReading(state, acquisition, true, level, position, 7.0f);
    }
    TAcquisitionState state;
    TAntenna acquisition;
};

} // namespace

TEST(Acquisition, RunWithoutOffsetStartsThreeDegreesOnAndEndsThereAfterOneTurn) {
    AcquisitionRun run;
    run.Read(100);
    // Shown position 100 plus the offset of 3.
    EXPECT_EQ(RunStartAngle(run.state), 103);
    EXPECT_EQ(run.state.Offset, 3);

    // Nothing is recorded until the reading after the one at the start angle.
    for (int p = 101; p <= 103; ++p)
        EXPECT_FALSE(run.Read(p).SampleStored) << p;
    // Counts samples for up to 360 steps from 104 round to 103. Storing all 360 means the start
    // angle is filled too, as the turn's last degree.
    int stored = 0;
    TReadingOutcome last;
    for (int step = 1; step <= 360; ++step) {
        // The single −1 dB reading at step 90 becomes the maximum, at (103 + 90) % 360 = 193.
        last = run.Read((103 + step) % 360, step == 90 ? -1.0f : -10.0f);
        stored += last.SampleStored;
        if (last.RevolutionComplete)
            break;
    }
    EXPECT_TRUE(last.RevolutionComplete);
    EXPECT_EQ(stored, 360);
    const TPlan& plane = run.acquisition.Plans[1];
    EXPECT_FALSE(plane.Empty);
    EXPECT_TRUE(plane.Visible);
    EXPECT_FALSE(run.acquisition.Empty);
    EXPECT_EQ(plane.MSL, -1.0f);
    EXPECT_EQ(plane.MSP, (103 + 90) % 360);
    EXPECT_EQ(plane.Attenuation, 7.0f);
}

TEST(Acquisition, SamePositionTwiceAtTheStartAngleDoesNotEndTheRun) {
    AcquisitionRun run;
    run.Read(10);
    RunStartAngle(run.state); // 13
    run.Read(13);
    EXPECT_FALSE(run.Read(13).RevolutionComplete) << "still at the start: recording begins";
    EXPECT_TRUE(run.state.Recording);
    EXPECT_FALSE(run.Read(13).RevolutionComplete);
    // Moving off the start first is what lets the next 13 count as a return; standing still at the
    // start never closes the turn.
    run.Read(14);
    EXPECT_TRUE(run.Read(13).RevolutionComplete) << "back at the start from another position";
}

TEST(Acquisition, ReadingsOutsideTheCircleAreIgnoredAndEqualMaximaKeepTheFirst) {
    AcquisitionRun run;
    run.Read(0);
    RunStartAngle(run.state);
    run.Read(3);
    run.Read(4, -5.0f);
    EXPECT_FALSE(run.Read(400, 0.0f).Accepted);
    EXPECT_FALSE(run.Read(-1, 0.0f).Accepted);
    // Rejected readings leave the shown position at the last accepted one, 4.
    EXPECT_EQ(run.state.ShownPosition, 4);
    run.Read(5, -5.0f);
    // The second −5 dB at 5 does not move MSP: only a strictly higher level replaces the maximum.
    EXPECT_EQ(run.acquisition.Plans[1].MSP, 4);
    EXPECT_EQ(run.acquisition.Plans[1].MSL, -5.0f);
}

TEST(Acquisition, ShownPositionIsRelativeToTheReference) {
    AcquisitionRun run;
    run.state.PositionReference = 350;
    run.Read(10);
    // (10 − 350 + 360) % 360 = 20.
    EXPECT_EQ(run.state.ShownPosition, 20);
    run.state.Offset = 90;
    // Shown 20 plus offset 90.
    EXPECT_EQ(RunStartAngle(run.state), 110);
}

TEST(Acquisition, AReadingOffTheCircleOrWithoutALevelChangesNothing) {
    AcquisitionRun run;
    run.Read(20, -12.0f);
    RunStartAngle(run.state); // 23
    run.Read(23);
    run.Read(24, -8.0f);
    const TAcquisitionState before = run.state;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 65535 and 360 both lie at or beyond the last degree, 359.
    const std::pair<int, float> rejected[] = {{65535, -5.0f}, {360, -5.0f}, {-1, -5.0f},
                                              {30, nan},      {30, inf},    {30, -inf}};
    for (const auto& [position, level] : rejected) {
        EXPECT_FALSE(run.Read(position, level).Accepted) << position;
        EXPECT_EQ(run.state.RawPosition, before.RawPosition) << position;
        EXPECT_EQ(run.state.RawLevel, before.RawLevel) << position;
        EXPECT_EQ(run.state.ShownPosition, 24) << position;
    }
    EXPECT_EQ(run.acquisition.Plans[1].MSL, -8.0f);
    EXPECT_EQ(run.acquisition.Plans[1].Data[30], 0.0f) << "the degree stays as the reset left it";

    // A position reset takes its reference from the last accepted reading, so
    // the shown position stays on the circle and the levels inside the plane.
    run.state.PositionReference = run.state.RawPosition;
    run.Read(25, -9.0f);
    EXPECT_EQ(run.state.ShownPosition, 1);
    run.Read(20, -9.0f);
    EXPECT_EQ(run.state.ShownPosition, 356);
}

TEST(Acquisition, DegreesSteppedOverTakeTheLineBetweenTheTwoReadings) {
    AcquisitionRun run;
    run.Read(10);
    RunStartAngle(run.state); // 13
    run.Read(13, -20.0f);
    run.Read(17, -12.0f); // 14..16 passed between the readings at 13 and 17
    const TPlan& plane = run.acquisition.Plans[1];
    // From −20 at 13 to −12 at 17, the line rises 2 dB per degree.
    EXPECT_FLOAT_EQ(plane.Data[14], -18.0f);
    EXPECT_FLOAT_EQ(plane.Data[15], -16.0f);
    EXPECT_FLOAT_EQ(plane.Data[16], -14.0f);
    EXPECT_FLOAT_EQ(plane.Data[17], -12.0f);
    EXPECT_EQ(plane.Data[13], 0.0f) << "the start angle is measured at the end of the turn";

    // A step back is no turn: nothing is filled in between.
    run.Read(15, -30.0f);
    EXPECT_FLOAT_EQ(plane.Data[16], -14.0f);
    EXPECT_FLOAT_EQ(plane.Data[15], -30.0f);
}

TEST(Acquisition, AStartAngleSteppedOverStillStartsAndEndsTheRun) {
    AcquisitionRun run;
    run.Read(100, -25.0f);
    RunStartAngle(run.state); // 103
    // 102 lies before the start, 103, and is not stored.
    EXPECT_FALSE(run.Read(102, -25.0f).SampleStored);
    // 102 -> 105 passes over 103: the run starts; 104 lies after the start.
    EXPECT_TRUE(run.Read(105, -19.0f).SampleStored);
    const TPlan& plane = run.acquisition.Plans[1];
    // The line from 102 (−25) to 105 (−19) rises 2 dB per degree, giving 104 −21; 103 is left for
    // the turn's end.
    EXPECT_FLOAT_EQ(plane.Data[104], -21.0f);
    EXPECT_EQ(plane.Data[103], 0.0f);
    EXPECT_EQ(plane.Data[102], 0.0f);
    TReadingOutcome last;
    // Positions two degrees apart, all at −25, let the line fill each odd degree. The 470 bound
    // stops the loop if the turn never closes.
    for (int position = 106; position < 470 && !last.RevolutionComplete; position += 2)
        last = run.Read(position % 360, -25.0f);
    // 102 -> 104 passes over 103, which closes the turn; 104 is not stored again.
    EXPECT_TRUE(last.RevolutionComplete);
    EXPECT_EQ(run.state.ShownPosition, 104);
    EXPECT_FLOAT_EQ(plane.Data[103], -25.0f);
    EXPECT_FLOAT_EQ(plane.Data[104], -21.0f);
    // The maximum is still the −19 at 105 from the first stored reading.
    EXPECT_FLOAT_EQ(plane.MSL, -19.0f);
    EXPECT_EQ(plane.MSP, 105);
}

// One revolution on a positioner read every 100 ms with a few milliseconds of
// timer jitter, at the bench's speeds: the turn always completes and no degree
// keeps the 0 dB of the reset.
TEST(Acquisition, EveryDegreeOfARunIsMeasuredOrFilledAtEverySpeed) {
    for (const double speed : {6.0, 10.0, 20.0, 37.0}) {
        AcquisitionRun run;
        auto pattern = [](double angle) {
            return static_cast<float>(-15.0 + 14.0 * std::cos(angle * std::numbers::pi / 180.0));
        };
        // The positioner angle is floor(speed · ms / 1000), wrapped to the circle.
        auto positionAt = [&](double ms) { return int(std::floor(speed * ms / 1000.0)) % 360; };
        double ms = 0;
        run.Read(positionAt(ms), pattern(positionAt(ms)));
        RunStartAngle(run.state);
        bool complete = false;
        int ticks = 0;
        for (; ticks < 4000 && !complete; ++ticks) {
            // Jitter runs (0..6)·3 − 9, that is −9 to +9 ms, so ticks fall 91 to 109 ms apart.
            ms += 100.0 + (ticks % 7) * 3.0 - 9.0;
            const int position = positionAt(ms);
            complete = run.Read(position, pattern(position)).RevolutionComplete;
        }
        ASSERT_TRUE(complete) << speed;
        // Nominal degrees covered at 100 ms a tick may exceed a full turn only by the offset of 3,
        // two ticks' travel and one degree.
        EXPECT_LE(ticks * speed / 10.0, 360.0 + 3.0 + 2.0 * speed / 10.0 + 1.0) << speed;
        const TPlan& plane = run.acquisition.Plans[1];
        for (int k = 0; k < 360; ++k)
            EXPECT_NEAR(plane.Data[k], pattern(k), 0.3) << speed << " deg/s at " << k;
        EXPECT_EQ(plane.MSL, *std::max_element(std::begin(plane.Data), std::end(plane.Data)))
            << speed;
    }
}

TEST(Acquisition, AttenuationButtons) {
    struct Case {
        TAttenuationStep step;
        int from, to;
    };
    // DownTen lands on the multiple of ten below (11 goes to 10, 10 to 0); UpTen adds ten and
    // stops at 49. The one-degree steps stop at 0 and 49.
    const Case cases[] = {
        {TAttenuationStep::DownTen, 10, 0},  {TAttenuationStep::DownTen, 11, 10},
        {TAttenuationStep::DownTen, 49, 40}, {TAttenuationStep::DownOne, 0, 0},
        {TAttenuationStep::DownOne, 5, 4},   {TAttenuationStep::UpOne, 49, 49},
        {TAttenuationStep::UpOne, 5, 6},     {TAttenuationStep::UpTen, 0, 10},
        {TAttenuationStep::UpTen, 10, 20},   {TAttenuationStep::UpTen, 40, 49},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttenuationAfter(c.step, c.from), c.to) << c.from;
}

namespace {

// A run of several revolutions fed reading by reading, as the display timer
// feeds it: each completed turn goes to the revolution run.
struct SeveralTurns : AcquisitionRun {
    // Begin follows RunStartAngle, and the readings 101 to 103 bring the run to the start, so the
    // first Turn records from 104.
    explicit SeveralTurns(int revolutions) {
        Read(100);
        RunStartAngle(state); // 103
        turns.Begin(revolutions);
        Read(101);
        Read(102);
        Read(103);
    }
    // Reads a position; true when the whole run has ended.
    bool Step(int position, float level) {
        // Saved before Read overwrites them. RevolutionEnded needs the reading before the one that
        // closed the turn to begin the next turn past the start.
        const int previous = state.ShownPosition;
        const float previousLevel = state.ShownLevel;
        const TReadingOutcome outcome = Read(position, level);
        // Called on every reading so the elapsed time feeds the seconds-left estimate.
        turns.NoteReading(state, elapsedMs);
        // Short-circuit: RevolutionEnded is consulted only when a turn has just completed, and its
        // result says whether the whole run has ended.
        return outcome.RevolutionComplete &&
               turns.RevolutionEnded(acquisition, state, previous, previousLevel);
    }
    // One turn from 104 round to 103, skipping the given degree.
    bool Turn(float (*level)(int), int skipped = -1) {
        bool ended = false;
        for (int step = 1; step <= AngleCount; ++step) {
            const int position = (103 + step) % AngleCount;
            if (position != skipped)
                ended = Step(position, level(position));
            // Time advances even for a skipped degree, keeping 100 ms per degree.
            elapsedMs += 100;
        }
        return ended;
    }
    TRevolutionRun turns;
    long long elapsedMs = 0;
};

} // namespace

TEST(RevolutionRun, TurnsAverageInPowerWithASkippedDegreeFilledAsInOneTurn) {
    SeveralTurns run(2);
    const TPlan& plane = run.acquisition.Plans[1];
    EXPECT_FALSE(run.Turn([](int k) { return k == 200 ? 0.0f : -10.0f; }));
    EXPECT_EQ(run.turns.Current(), 2);
    EXPECT_TRUE(plane.Empty) << "the next turn starts afresh";
    EXPECT_EQ(plane.MSL, -30.0f);
    EXPECT_TRUE(run.state.Recording) << "the positioner goes on turning";
    // One turn took 360 readings × 100 ms = 36 s, and one turn is left.
    EXPECT_NEAR(run.turns.SecondsLeft(run.state, run.elapsedMs), 36.0, 0.5) << "as fast again";

    // Degree 250 is skipped in the second turn: the line between 249 (-20)
    // and 251 (-10) gives it -15, as within a single revolution.
    EXPECT_TRUE(run.Turn([](int k) { return k == 251 ? -10.0f : -20.0f; }, 250));
    EXPECT_FALSE(plane.Empty);
    // Degree 200 was 0 dB, then −20 dB: powers 1 and 0.01.
    EXPECT_NEAR(plane.Data[200], 10 * std::log10((1 + 0.01) / 2), 1e-4) << "power mean";
    // Turn one gave −10 dB (0.1); turn two's filled −15 gives 10^−1.5.
    EXPECT_NEAR(plane.Data[250], 10 * std::log10((0.1 + std::pow(10, -1.5)) / 2), 1e-4);
    EXPECT_NEAR(plane.Data[251], -10.0f, 1e-4);
    EXPECT_EQ(plane.MSP, 200);
    EXPECT_EQ(plane.MSL, plane.Data[200]);
    const std::optional<TPlaneSpread> spread = PlaneSpreadOf(plane);
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->Revolutions, 2);
    // The minimum is the filled −15, not a missing value.
    EXPECT_EQ(spread->Min[250], -15.0f);
    EXPECT_EQ(spread->Max[250], -10.0f);
    // The powers 1 and 0.01 deviate 0.99 / sqrt 2 = 0.70004 about their mean
    // 0.505, 1.38622 of it: 10 / ln 10 * 1.38622 = 6.0203 dB.
    EXPECT_NEAR(spread->Sd[200], 6.0203f, 1e-3);
}

TEST(RevolutionRun, ATurnThatEndsPastTheStartBeginsTheNextOneThere) {
    SeveralTurns run(3);
    // Steps 1 to 358 end at (103 + 358) % 360 = 101.
    for (int step = 1; step < AngleCount - 1; ++step)
        run.Step((103 + step) % AngleCount, -10.0f);
    // From 101 to 106 over the start angle 103: 104 to 106 are the second turn's.
    EXPECT_FALSE(run.Step(106, -4.0f));
    const TPlan& plane = run.acquisition.Plans[1];
    EXPECT_EQ(run.turns.Current(), 2);
    EXPECT_EQ(plane.Data[103], 0.0f) << "the start angle ends each turn";
    // From 101 at −10 to 106 at −4 is 1.2 dB per degree; 104 lies three degrees on: −10 + 3.6.
    EXPECT_NEAR(plane.Data[104], -6.4f, 1e-5);
    EXPECT_NEAR(plane.Data[106], -4.0f, 1e-5);
    EXPECT_EQ(plane.MSP, 106);

    // Stopped now: the first turn is handed over, the one under way is not.
    const TCompleteRevolutions complete = run.turns.Abandon(run.state, plane);
    // Only the finished first turn counts; the second, under way, is dropped.
    ASSERT_EQ(complete.Count(), 1);
    EXPECT_EQ(complete.Target, 3);
    EXPECT_EQ(complete.StartAngle, 103);
    EXPECT_EQ(complete.Turns[0][200], -10.0f);
    EXPECT_EQ(run.turns.Target(), 1) << "no run any more";
    EXPECT_EQ(run.turns.Current(), 1);
}

TEST(RevolutionRun, ASingleRevolutionPassesThroughUntouched) {
    SeveralTurns run(1);
    EXPECT_TRUE(run.Turn([](int k) { return k == 200 ? -1.0f : -10.0f; }));
    const TPlan& plane = run.acquisition.Plans[1];
    EXPECT_EQ(plane.Data[200], -1.0f);
    // One revolution keeps no spread, and SecondsLeft turns negative so no status is shown.
    EXPECT_FALSE(PlaneSpreadOf(plane));
    EXPECT_LT(run.turns.SecondsLeft(run.state, run.elapsedMs), 0.0) << "no status for one turn";
}
