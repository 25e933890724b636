// The kit's tween-driven countdown on the game clock.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "services/time/TimeManager.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/TweenTimerController.h"

namespace {

class TweenTimerControllerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // The clock service outlives a single test, so it is reset here and each test starts
        // without the time state of the one before.
        Wendax::TimeManager::ResetForTests();
    }
};

TEST_F(TweenTimerControllerTest, TicksAtOnceAndEndsOnceWhenTheGameClockReachesTheEnd) {
    Wendax::UI::TweenTimerController timer;
    int started = 0, ended = 0, updates = 0;
    auto onStarted = timer.Started().Subscribe([&] { ++started; });
    auto onEnded = timer.Ended().Subscribe([&] { ++ended; });
    auto onUpdated = timer.Updated().Subscribe([&](Platform::TimeSpan, float) { ++updates; });
    // The end is a moment on the game clock, not a length of time, so the span starts at about 10
    // s.
    timer.Start(Wendax::TimeManager::UtcNow().AddSeconds(10), std::nullopt, false, false);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(updates, 1) << "a tick at once";
    EXPECT_NEAR(timer.TimeSpan().TotalSeconds(), 10.0, 0.05);
    RunFrames(3);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_GT(updates, 1);
    // The bound of 120 steps of 100 ms is 12 s, enough for the 10 s countdown, and it keeps a
    // timer that never ends from hanging the test.
    for (int i = 0; i < 120 && timer.IsActive(); ++i) Advance(100);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(ended, 1);
    // Frames after the end must not raise Ended again.
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    timer.Dispose();
    EXPECT_EQ(timer.GetCurrentTimeSpan().Ticks(), 0);
}

}  // namespace
