#include "main/Acquisition.h"

#include <gtest/gtest.h>

namespace {

struct AcquisitionRun {
    AcquisitionRun() { acquisition.Reset(nullptr, QString(), 1); }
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
    EXPECT_EQ(RunStartAngle(run.state), 103);
    EXPECT_EQ(run.state.Offset, 3);

    // Nothing is recorded until the reading after the one at the start angle.
    for (int p = 101; p <= 103; ++p)
        EXPECT_FALSE(run.Read(p).SampleStored) << p;
    int stored = 0;
    TReadingOutcome last;
    for (int step = 1; step <= 360; ++step) {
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
    EXPECT_EQ(run.state.ShownPosition, 4);
    run.Read(5, -5.0f);
    EXPECT_EQ(run.acquisition.Plans[1].MSP, 4);
    EXPECT_EQ(run.acquisition.Plans[1].MSL, -5.0f);
}

TEST(Acquisition, ShownPositionIsRelativeToTheReference) {
    AcquisitionRun run;
    run.state.PositionReference = 350;
    run.Read(10);
    EXPECT_EQ(run.state.ShownPosition, 20);
    run.state.Offset = 90;
    EXPECT_EQ(RunStartAngle(run.state), 110);
}

TEST(Acquisition, AttenuationButtons) {
    struct Case {
        TAttenuationStep step;
        int from, to;
    };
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
