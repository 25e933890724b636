/*
 * Runs the frame-rate counter on frames of exact length and checks the "fps" events and memory
 * reports that reach the native side. ReportFpsRoutine starts the periodic report, and the host
 * component from the support header feeds the counter one step per frame. In an event record the
 * numbers are read from index 1 and the texts from index 5.
 */
#include "sdk/FpsCounter.h"

#include <gtest/gtest.h>

#include "PerformanceTestSupport.h"
#include "platform/core/ProcessState.h"
#include "sdk/Zentrik.h"

namespace {

using namespace ZentrikSdk;

class FpsCounterTest : public SdkTests::PerformanceTest {};

TEST_F(FpsCounterTest, ReportsEveryTwentySecondsAndTheMemoryEveryThirdReport) {
    FpsCounter::ReportFpsRoutine(*_host);
    struct Checkpoint {
        int untilSecond;
        std::size_t fpsEvents;
        std::size_t memoryReports;
    };
    // Seconds count from the start of the test and must rise, because each step runs only the
    // difference to the one before. At 59 two windows of 20 s are complete; at 60 the third report
    // brings the first memory report.
    const Checkpoint checkpoints[] = {{19, 0, 0}, {20, 1, 0}, {59, 2, 0}, {60, 3, 1}, {119, 5, 1}, {120, 6, 2}};
    int second = 0;
    for (const auto& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.untilSecond);
        RunSeconds(checkpoint.untilSecond - second, 16);
        second = checkpoint.untilSecond;
        EXPECT_EQ(checkpoint.fpsEvents, Events("fps").size());
        EXPECT_EQ(checkpoint.memoryReports, Native().Calls("trackAvailableMemory").size());
    }
    for (const auto& event : Events("fps")) EXPECT_EQ(16, event.Int(1));
}

TEST_F(FpsCounterTest, TheRateIsTheFramesOverTheElapsedTimeTruncatedWithTheGameContext) {
    Zentrik::SetFPSGameContext("map");
    FpsCounter::ReportFpsRoutine(*_host);
    // 1190 frames in exactly 20 s: 59.5 frames a second.
    constexpr std::int64_t window = 20 * Platform::TimeSpan::TicksPerSecond;
    constexpr std::int64_t step = window / 1190;
    RunFramesOf(1189, Platform::TimeSpan::FromTicks(step));
    EXPECT_TRUE(Events("fps").empty());
    // The integer division above drops a remainder, so the last frame takes what is left and the
    // sum is exactly 20 s. One frame earlier the window is still open.
    RunFramesOf(1, Platform::TimeSpan::FromTicks(window - 1189 * step));
    auto events = Events("fps");
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(59, events[0].Int(1));
    EXPECT_EQ(0, events[0].Int(2));
    EXPECT_EQ("", events[0].Text(5)) << "no samples while the spike tracking is off";
    EXPECT_EQ("map", events[0].Text(6));
    EXPECT_EQ("", events[0].Text(7));
}

TEST_F(FpsCounterTest, AfterAPauseTheReportIsTheTargetFrameRate) {
    struct Case {
        const char* name;
        int targetFrameRate;
        int reported;
    };
    const Case cases[] = {{"no target", -1, 60}, {"target 45", 45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter reads the target once, when it is first used.
        Platform::ProcessState::ResetForTests();
        // Called by hand because gtest runs it once per test, while each case needs a new host.
        SetUp();
        Loop().SetTargetFrameRate(c.targetFrameRate);
        FpsCounter::ReportFpsRoutine(*_host);
        RunSeconds(5, 16);
        Loop().SetApplicationPaused(true);
        Loop().SetApplicationPaused(false);
        // These 15 s complete the window that the pause interrupted; the next 20 s hold no pause
        // and report the measured 16 again.
        RunSeconds(15, 16);
        RunSeconds(20, 16);
        auto events = Events("fps");
        ASSERT_EQ(2u, events.size());
        EXPECT_EQ(c.reported, events[0].Int(1));
        EXPECT_EQ(16, events[1].Int(1)) << "one pause changes one report";
    }
}

TEST_F(FpsCounterTest, AReportWithoutFramesOrWithinASecondSendsNothing) {
    _host->runSteps = false;
    FpsCounter::ReportFpsRoutine(*_host);
    RunSeconds(20, 16);
    EXPECT_TRUE(Events("fps").empty()) << "no frame counted: no event";

    _host->runSteps = true;
    RunFramesOf(8, PerSecond(16));
    FpsCounter::ReportFps();
    // Eight frames at 16 a second are half a second. The count still stands at 8, so the early
    // call did not reset it.
    EXPECT_EQ(8, FpsCounter::LastFrames()) << "half a second after the last report changes nothing";
    EXPECT_TRUE(Events("fps").empty());
}

TEST_F(FpsCounterTest, TheFrameRateOptimisationHoldsTheTargetAtThirtyFromTheNextFrame) {
    Loop().SetTargetFrameRate(60);
    RunFramesOf(1, PerSecond(60));
    EXPECT_EQ(60, Loop().TargetFrameRate()) << "off by default";

    Runtime().fps_optimisation_enable = 1;
    RunFramesOf(1, PerSecond(60));
    EXPECT_EQ(30, Loop().TargetFrameRate());
    Loop().SetTargetFrameRate(90);
    RunFramesOf(1, PerSecond(60));
    EXPECT_EQ(30, Loop().TargetFrameRate()) << "the game's own rate is undone on the next frame";
}

}  // namespace
