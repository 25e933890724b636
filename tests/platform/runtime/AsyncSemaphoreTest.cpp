/*
 * Checks a counting semaphore whose waits are tasks that end with true for a slot taken and false
 * for a time-out. A free slot completes the wait before WaitAsync returns; otherwise the wait
 * queues, and Release hands the slot to the oldest waiter, raising the count only when nobody
 * waits. Time-outs follow the fixture's virtual clock, so the tests advance it instead of
 * sleeping, and they run a frame before they look for a cancelled wait.
 */
#include "platform/runtime/AsyncSemaphore.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "support/FrameLoopFixture.h"

using Platform::AsyncSemaphore;
using Platform::Task;
using Platform::TimeSpan;

namespace {

class AsyncSemaphoreTest : public TestSupport::FrameLoopTest {
protected:
    static TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }
};

}  // namespace

TEST_F(AsyncSemaphoreTest, AFreeSlotIsTakenAtOnceAndOthersWaitInTurn) {
    AsyncSemaphore semaphore(1, 1);
    auto first = semaphore.WaitAsync(Seconds(30));
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(0, semaphore.CurrentCount());

    auto second = semaphore.WaitAsync(Seconds(30));
    // A time-out of -1 second waits without a limit.
    auto third = semaphore.WaitAsync(Seconds(-1));
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(2u, semaphore.WaitingCount());

    semaphore.Release();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(third.IsCompleted()) << "the slot went to the oldest waiter only";
    semaphore.Release();
    EXPECT_TRUE(third.Result());
    semaphore.Release();
    EXPECT_EQ(1, semaphore.CurrentCount());
    // The count is back at its maximum of 1, so a release that no wait paid for throws and does
    // not add a slot.
    EXPECT_THROW(semaphore.Release(), Platform::InvalidOperationException);
}

TEST_F(AsyncSemaphoreTest, AWaitTimesOutAfterItsTimeOfVirtualRealTime) {
    AsyncSemaphore semaphore(0, 1);
    auto wait = semaphore.WaitAsync(Seconds(30));
    Advance(29'900);
    EXPECT_FALSE(wait.IsCompleted());
    // Completes the 30 seconds exactly: 29,900 + 100 = 30,000 milliseconds.
    Advance(100);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
    EXPECT_EQ(0u, semaphore.WaitingCount());

    semaphore.Release();
    EXPECT_EQ(1, semaphore.CurrentCount()) << "a waiter that timed out takes no slot";
    auto none = Platform::AsyncSemaphore(0, 1).WaitAsync(TimeSpan::Zero());
    EXPECT_FALSE(none.Result()) << "a zero time-out only tries";
}

TEST_F(AsyncSemaphoreTest, ACancelledOrDisposedWaitEndsCancelledAndFreesNoSlot) {
    AsyncSemaphore semaphore(0, 1);
    Platform::CancellationTokenSource source;
    auto cancelled = semaphore.WaitAsync(Seconds(30), source.Token());
    // Queued behind the wait about to be cancelled, so it gets the slot only if that one really
    // leaves the queue.
    auto served = semaphore.WaitAsync(Seconds(30));
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    semaphore.Release();
    EXPECT_TRUE(served.Result()) << "the cancelled waiter left the queue";

    auto early = semaphore.WaitAsync(Seconds(30), source.Token());
    EXPECT_TRUE(early.IsCanceled()) << "an already cancelled token never waits";

    auto pending = semaphore.WaitAsync(Seconds(30));
    semaphore.Dispose();
    EXPECT_FALSE(pending.IsCompleted()) << "ended from the next frame, not inside the owner's clean-up";
    RunFrames(1);
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_THROW((void)semaphore.WaitAsync(Seconds(1)), Platform::ObjectDisposedException);
    EXPECT_THROW(semaphore.Release(), Platform::ObjectDisposedException);
}

TEST_F(AsyncSemaphoreTest, ACoroutineHoldsTheSlotAcrossItsWork) {
    AsyncSemaphore semaphore(1, 1);
    std::vector<int> order;
    // The closure has to outlive both tasks, since a coroutine reaches the captured references
    // through it and not through its own frame. That is why it is a named variable.
    auto worker = [&](int id) -> Task<void> {
        const bool entered = co_await semaphore.WaitAsync(Seconds(-1));
        EXPECT_TRUE(entered);
        order.push_back(id);
        co_await Platform::DelaySeconds(1);
        order.push_back(-id);
        semaphore.Release();
    };
    auto a = worker(1);
    auto b = worker(2);
    // The slot forces the two one-second jobs to run one after the other, which takes 2,000
    // milliseconds; the rest is margin.
    Loop().RunFor(2500);
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ((std::vector<int>{1, -1, 2, -2}), order);
}

TEST_F(AsyncSemaphoreTest, BadCountsAreRefused) {
    // The maximum must be at least 1, and the starting count must lie between 0 and that maximum.
    EXPECT_THROW(AsyncSemaphore(0, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AsyncSemaphore(2, 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AsyncSemaphore(-1, 1), Platform::ArgumentOutOfRangeException);
}
