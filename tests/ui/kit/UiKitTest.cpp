// The kit's letter notation of amounts and its tween-driven countdown on the game clock.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "services/time/TimeManager.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/AANotationNumberFormatter.h"
#include "ui/kit/TweenTimerController.h"

namespace {

TEST(AANotationNumberFormatter, CutsToItsDigitsWithALetterPerThousand) {
    const auto& formatter = Wendax::UI::AANotationNumberFormatter::Default();
    EXPECT_EQ(&formatter, &Wendax::UI::AANotationNumberFormatter::Default());
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {0.5, "0"},        {-0.7, "0"},     {5, "5"},      {12.345, "12.3"}, {999.95, "999.9"},
        {1000, "1K"},    {1500, "1.5K"},    {1999, "1.9K"},  {999999, "999.9K"}, {2.5e9, "2.5B"}, {1e12, "1T"},
        {1e15, "1AA"},   {1e18, "1AB"},     {-1500, "-1.5K"}, {-1550, "-1.6K"}, {-999, "-999"}, {1e6, "1M"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(formatter.FormatNumber(value), text);
    }
    EXPECT_EQ(formatter.FormatNumber(1500, 0), "1K");
    EXPECT_EQ(formatter.FormatNumber(1234, 2), "1.23K");
    EXPECT_EQ(formatter.FormatNumber(1e15, 1, false), "1aa");
}

class TweenTimerControllerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Wendax::TimeManager::ResetForTests();
    }
};

TEST_F(TweenTimerControllerTest, TicksAtOnceAndEndsOnceWhenTheGameClockReachesTheEnd) {
    Wendax::UI::TweenTimerController timer;
    int started = 0, ended = 0, updates = 0;
    auto onStarted = timer.Started().Subscribe([&] { ++started; });
    auto onEnded = timer.Ended().Subscribe([&] { ++ended; });
    auto onUpdated = timer.Updated().Subscribe([&](Platform::TimeSpan, float) { ++updates; });
    timer.Start(Wendax::TimeManager::UtcNow().AddSeconds(10), std::nullopt, false, false);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(updates, 1) << "a tick at once";
    EXPECT_NEAR(timer.TimeSpan().TotalSeconds(), 10.0, 0.05);
    RunFrames(3);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_GT(updates, 1);
    for (int i = 0; i < 120 && timer.IsActive(); ++i) Advance(100);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(ended, 1);
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    timer.Dispose();
    EXPECT_EQ(timer.GetCurrentTimeSpan().Ticks(), 0);
}

}  // namespace
