/*
 * Drives tasks through their helpers by hand: a test starts a task, runs a few frames and then
 * looks at the outcome or at the captured console messages. Work that waits for a frame or for the
 * main thread moves on only when the test runs frames, so the checks must come after them.
 */
#include "app/TaskExtensions.h"

#include <gtest/gtest.h>

#include "app/EngineCancellationTokenSource.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/WorkerPool.h"
#include "support/FrameLoopFixture.h"

using namespace Vornis::Threading;
using namespace Platform;

namespace {

class TaskExtensionsTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { Console::SetPrinting(false); }
};

// Still pending when it is returned, since it waits for a frame before it throws. The helpers
// under test therefore get a task that fails after they have attached to it.
Task<void> FailLater() {
    co_await NextFrame();
    throw InvalidOperationException("late failure");
}

}  // namespace

TEST_F(TaskExtensionsTest, GlobalTokenIsOneTokenNeverCancelled) {
    auto a = EngineCancellationTokenSource::GlobalToken();
    auto b = EngineCancellationTokenSource::GlobalToken();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.CanBeCanceled());
    EXPECT_FALSE(a.IsCancellationRequested());
}

// The capture is in place before the task starts and the frames run before the check, so a message
// about the failure would be seen.
TEST_F(TaskExtensionsTest, ForgetObservesALaterFailureSilently) {
    ConsoleCapture capture;
    TaskExtensions::Forget(FailLater());
    RunFrames(2);
    EXPECT_TRUE(capture.Entries().empty());
}

// A failure is logged although its case passes logIfCanceled as false; the flag matters for
// cancellation only.
TEST_F(TaskExtensionsTest, EngineExceptionLoggerReportsFailuresAndCancellationOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::function<Task<void>()> make;
        bool logIfCanceled;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases{
        {"success", [] { return CompletedTask(); }, true, {}},
        {"cancelled, quiet", [] { return Task<void>::FromCanceled(); }, false, {}},
        {"cancelled, asked", [] { return Task<void>::FromCanceled(); }, true, {"Task cancelled"}},
        {"failed", [] { return FailLater(); }, false,
         {"System.AggregateException: One or more errors occurred. (late failure)\n ---> "
          "System.InvalidOperationException: late failure\n   --- End of inner exception stack trace ---"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleCapture capture;
        auto task = c.make();
        // The returned task ends successfully even when the source failed or was cancelled: the
        // outcome goes to the log and not to whoever awaits the result.
        auto logged = TaskExtensions::ApplyEngineExceptionLogger(task, c.logIfCanceled);
        RunFrames(2);
        EXPECT_TRUE(logged.IsCompletedSuccessfully());
        EXPECT_EQ(capture.Messages(), c.expected);
    }
}

// The worker yields 21 and the continuation doubles it to 42, noting the thread it ran on.
TEST_F(TaskExtensionsTest, ContinueInContextWithRunsOnTheMainThreadAfterAWorker) {
    auto worker = RunOnWorker([] { return 21; });
    std::thread::id ranOn;
    auto doubled = TaskExtensions::ContinueInContextWith(worker, [&](const Task<int>& t) {
        ranOn = std::this_thread::get_id();
        return t.Result() * 2;
    });
    // The order matters: the worker must be finished before the frame runs, or the continuation
    // might not be queued in time for that single frame.
    WorkerPool::Instance().WaitIdle();
    RunFrames(1);
    ASSERT_TRUE(doubled.IsCompletedSuccessfully());
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The continuation receives the failed task itself, so it can read the status without the
// exception being thrown at it. The source has already ended, and the result is read without
// running a frame.
TEST_F(TaskExtensionsTest, ContinueInContextWithSeesTheOutcome) {
    auto failed = Task<int>::FromException(std::make_exception_ptr(InvalidOperationException("x")));
    auto status = TaskExtensions::ContinueInContextWith(failed, [](const Task<int>& t) { return t.Status(); });
    EXPECT_EQ(status.Result(), TaskStatus::Faulted);
}
