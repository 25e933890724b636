// The test view of the frame loop's deadline waits: each with its clock and due time, until it
// resumes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Awaitables.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Task.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::FrameLoop;
using Kind = FrameLoop::TimeKind;

class PendingDeadlinesTest : public TestSupport::FrameLoopTest {
protected:
    // Flattens the loop's list into pairs, keeping its order, so that tests can compare entries by
    // position.
    std::vector<std::pair<Kind, double>> Deadlines() const {
        std::vector<std::pair<Kind, double>> listed;
        for (const auto& deadline : FrameLoop::Instance().PendingDeadlines())
            listed.emplace_back(deadline.Kind, deadline.Due);
        return listed;
    }
};

// Takes the wait by value so that the coroutine frame owns it while suspended. The body starts at
// once, so a wait is already pending when this returns.
Platform::Task<void> Wait(Platform::FrameWait wait) { co_await std::move(wait); }

TEST_F(PendingDeadlinesTest, EachDeadlineWaitIsListedWithItsClockAndDueTimeUntilItResumes) {
    // Moves the clocks away from zero, so a due time given as a point on the clock differs from
    // the bare length of the delay.
    Advance(1000);
    const double realtime = Loop().Now(Kind::Realtime);
    Platform::CancellationTokenSource source;
    auto unscaled = Wait(Platform::DelayUnscaled(Platform::TimeSpan::FromSeconds(5)));
    auto real = Wait(Platform::DelayRealtime(Platform::TimeSpan::FromSeconds(120), source.Token()));
    auto nextFrame = Wait(Platform::NextFrame());
    auto until = Wait(Platform::WaitUntil([] { return false; }));
    const auto listed = Deadlines();
    ASSERT_EQ(listed.size(), 2u) << "the next-frame wait and the condition have no deadline";
    EXPECT_EQ(listed[0].first, Kind::Unscaled);
    EXPECT_NEAR(listed[0].second, Loop().UnscaledTime() + 5, 1e-9);
    EXPECT_EQ(listed[1].first, Kind::Realtime);
    EXPECT_NEAR(listed[1].second, realtime + 120, 1e-6);

    // Reaches the 5 s wait exactly; the 120 s wait still has 115 s to go.
    Advance(5000);
    EXPECT_TRUE(unscaled.IsCompleted());
    ASSERT_EQ(Deadlines().size(), 1u) << "a resumed wait leaves the list";
    source.Cancel();
    // Cancelling alone does not resume the coroutine; this frame does, and the wait leaves the
    // list with it.
    RunFrames(1);
    EXPECT_TRUE(real.IsCanceled());
    EXPECT_TRUE(Deadlines().empty()) << "a cancelled wait leaves it with the frame that resumes it";
    EXPECT_EQ(Loop().PendingWaits(), 1u) << "the condition still waits";
}

}  // namespace
