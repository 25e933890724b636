// Joining a task with a token of one's own.
#include "framework/TaskExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

using Platform::CancellationTokenSource;
using Platform::Task;
using Platform::TaskCompletionSource;
using Wendax::TaskExtensions;

namespace {

class TaskJoinTest : public TestSupport::FrameLoopTest {};

// Already faulted when returned, so a join on it has nothing to wait for.
Task<int> Failed() { return Task<int>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("broken"))); }

std::string MessageOf(const std::exception_ptr& error) { return Platform::ErrorMessage(error); }

}  // namespace

// Comparing the shared state shows identity, not just equal status. With no token, or one that can
// never be cancelled, there is nothing to add and the same task comes back; a real token needs a
// separate task that can end on its own.
TEST_F(TaskJoinTest, WithoutACancellableTokenReturnsTheVeryTask) {
    TaskCompletionSource<int> work;
    Task<int> task = work.GetTask();
    EXPECT_EQ(TaskExtensions::Join(task).State(), task.State());
    EXPECT_EQ(TaskExtensions::Join(task, Platform::CancellationToken::None()).State(), task.State());
    CancellationTokenSource source;
    EXPECT_NE(TaskExtensions::Join(task, source.Token()).State(), task.State());
}

// No frame runs in this test, so each join must be complete when it returns, passing on the result
// or the original error.
TEST_F(TaskJoinTest, FinishedTaskEndsTheJoinAtOnce) {
    CancellationTokenSource source;
    auto succeeded = TaskExtensions::Join(Platform::FromResult(7), source.Token());
    ASSERT_TRUE(succeeded.IsCompletedSuccessfully());
    EXPECT_EQ(succeeded.Result(), 7);

    auto faulted = TaskExtensions::Join(Failed(), source.Token());
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(MessageOf(faulted.Error()), "broken");

    // A finished task wins over a token cancelled meanwhile.
    source.Cancel();
    EXPECT_TRUE(TaskExtensions::Join(Platform::FromResult(1), source.Token()).IsCompletedSuccessfully());
}

// The join notices the end of the work on a frame, not through a callback: right after finish it
// is still open, and one frame later it has the work's outcome.
TEST_F(TaskJoinTest, RunningTaskEndsTheJoinOnTheFirstFrameAfterIt) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> finish;
        Platform::TaskStatus expected;
    };
    const Case cases[] = {
        {"result", [](auto& work) { work.TrySetResult(5); }, Platform::TaskStatus::RanToCompletion},
        {"failure",
         [](auto& work) { work.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException("broken"))); },
         Platform::TaskStatus::Faulted},
        {"cancellation", [](auto& work) { work.TrySetCanceled(); }, Platform::TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource source;
        TaskCompletionSource<int> work;
        auto joined = TaskExtensions::Join(work.GetTask(), source.Token());
        // Shows that frames alone do not end the join while the work is open.
        RunFrames(2);
        EXPECT_FALSE(joined.IsCompleted());
        c.finish(work);
        EXPECT_FALSE(joined.IsCompleted());
        RunFrames(1);
        // Stops the test on a wrong status, before the result or error that belongs to the
        // expected one is read.
        ASSERT_EQ(joined.Status(), c.expected);
        if (c.expected == Platform::TaskStatus::RanToCompletion) {
            EXPECT_EQ(joined.Result(), 5);
        } else if (c.expected == Platform::TaskStatus::Faulted) {
            EXPECT_EQ(MessageOf(joined.Error()), "broken");
        } else {
            EXPECT_TRUE(Platform::IsCancellation(joined.Error()));
        }
    }
}

// The token belongs to the waiter. Cancelling it ends the joined task on the next frame, while the
// task underneath stays open and can still succeed afterwards.
TEST_F(TaskJoinTest, CancellingTheWaiterNeverCancelsTheWork) {
    CancellationTokenSource source;
    TaskCompletionSource<void> work;
    Task<void> task = work.GetTask();
    auto joined = TaskExtensions::Join(task, source.Token());
    RunFrames(1);
    source.Cancel();
    RunFrames(1);
    EXPECT_TRUE(joined.IsCanceled());
    EXPECT_FALSE(task.IsCompleted());
    work.TrySetResult();
    RunFrames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // A token cancelled before the join ends it at once, the work still running.
    TaskCompletionSource<void> other;
    // The source is still cancelled from above, so this join ends without a frame. That differs
    // from a finished task, which takes precedence over the token.
    EXPECT_TRUE(TaskExtensions::Join(other.GetTask(), source.Token()).IsCanceled());
    EXPECT_FALSE(other.GetTask().IsCompleted());
}
