/*
 * Checks coroutine tasks from start to outcome: eager start, resuming on later frames, results,
 * faults and cancellation, and the freeing of frames that never finish. A task body runs on the
 * calling thread until its first real wait, then goes on when the fixture steps the loop or when
 * the task it awaits completes. Test coroutines take their data as parameters, because these live
 * in the coroutine frame. The later tests cover completion sources, worker jobs and the
 * combinators for several tasks.
 */
#include "platform/runtime/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/Console.h"
#include "platform/runtime/Awaitables.h"
#include "platform/runtime/When.h"
#include "platform/runtime/WorkerPool.h"
#include "support/FrameLoopFixture.h"

using namespace Platform;

namespace {

class TaskTest : public TestSupport::FrameLoopTest {};

/// Counts live instances so tests can see coroutine frames being freed.
struct Counted {
    // Shared by all instances, so tests set it to zero before they count.
    static inline int alive = 0;
    Counted() { ++alive; }
    // Declaring the copy constructor suppresses the implicit move constructor. Moves therefore
    // count as copies, and each constructed instance is matched by one destructor call.
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

// With frames at 0 the loop is skipped, so the body never suspends and the task is complete when
// the call returns. The trace is held by pointer and must outlive the task.
Task<int> AddAfterFrames(int a, int b, int frames, std::vector<std::string>* trace) {
    trace->push_back("start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace->push_back("end");
    co_return a + b;
}

Task<void> Throwing(bool wait) {
    // Without the wait the throw happens during the call itself. It still ends up in the returned
    // task and does not reach the caller.
    if (wait) co_await NextFrame();
    throw InvalidOperationException("boom");
}

Task<void> CancelledBody() {
    co_await NextFrame();
    // This exception type ends the task as Canceled, where others end it as Faulted.
    throw OperationCanceledException();
}

}  // namespace

TEST_F(TaskTest, StartsEagerlyAndResumesOnLaterFrames) {
    std::vector<std::string> trace;
    // The first frame passes one NextFrame and the second frame passes the other, after which the
    // body ends with 2 + 3 = 5.
    auto task = AddAfterFrames(2, 3, 2, &trace);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(trace.back(), "end");
}

TEST_F(TaskTest, SynchronousBodyCompletesBeforeReturning) {
    std::vector<std::string> trace;
    auto task = AddAfterFrames(1, 1, 0, &trace);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, OutcomesAreKeptApartAndRethrownWhereAwaited) {
    struct Case {
        const char* name;
        std::function<Task<void>()> make;
        TaskStatus status;
        std::string message;
    };
    std::vector<Case> cases{
        {"fault now", [] { return Throwing(false); }, TaskStatus::Faulted, "boom"},
        {"fault later", [] { return Throwing(true); }, TaskStatus::Faulted, "boom"},
        {"cancel", [] { return CancelledBody(); }, TaskStatus::Canceled, "The operation was canceled."},
        {"from canceled", [] { return Task<void>::FromCanceled(); }, TaskStatus::Canceled, "A task was canceled."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto inner = c.make();
        std::string caught;
        // The lambda captures nothing on purpose: its closure is gone after this statement, while
        // the coroutine may still be suspended. The two references name locals that outlive the
        // frame run below.
        auto outer = [](Task<void>& t, std::string& out) -> Task<void> {
            try {
                co_await t;
            } catch (const Exception& e) {
                out = e.Message();
            }
        }(inner, caught);
        // One frame is enough for the cases that wait, and the others are already complete.
        RunFrames(1);
        EXPECT_EQ(inner.Status(), c.status);
        EXPECT_TRUE(outer.IsCompletedSuccessfully());
        EXPECT_EQ(caught, c.message);
        // Exception is set for a fault and null for a cancellation, even though awaiting either of
        // them throws.
        EXPECT_EQ(inner.Exception() != nullptr, c.status == TaskStatus::Faulted);
    }
}

TEST_F(TaskTest, ResultOfRunningTaskIsAnError) {
    std::vector<std::string> trace;
    auto task = AddAfterFrames(1, 1, 1, &trace);
    // Asking too early throws but does not spoil the task, which still delivers its result a frame
    // later.
    EXPECT_THROW(task.Result(), InvalidOperationException);
    RunFrames(1);
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, DelaysFollowTheirClock) {
    Loop().SetTimeScale(0);
    bool scaled = false, unscaled = false, real = false;
    auto a = [](bool& done) -> Task<void> { co_await Delay(TimeSpan::FromMilliseconds(100)); done = true; }(scaled);
    auto b = [](bool& done) -> Task<void> { co_await DelayUnscaled(TimeSpan::FromMilliseconds(100)); done = true; }(unscaled);
    auto c = [](bool& done) -> Task<void> { co_await DelayRealtime(TimeSpan::FromMilliseconds(100)); done = true; }(real);
    Loop().RunFor(99);
    EXPECT_FALSE(unscaled || real);
    // 99 ms was just short of the 100 ms delay; 101 ms is past it for the two clocks that ignore
    // the time scale.
    Loop().RunFor(2);
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);  // time scale 0 stops game time
    Loop().SetTimeScale(1);
    // Game time stood at zero until now, so the scaled delay needs its whole 100 ms from here.
    Loop().RunFor(150);
    EXPECT_TRUE(scaled);
}

TEST_F(TaskTest, ZeroDelayAndTrueConditionDoNotWait) {
    bool done = false;
    auto t = [](bool& d) -> Task<void> {
        co_await Delay(TimeSpan::Zero());
        co_await WaitUntil([] { return true; });
        d = true;
    }(done);
    // No frame has been run, so both waits must have completed without suspending.
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, WaitUntilChecksOncePerFrame) {
    int value = 0;
    bool done = false;
    auto t = [](int& v, bool& d) -> Task<void> {
        co_await WaitUntil([&v] { return v == 3; });
        d = true;
    }(value, done);
    for (int i = 1; i <= 3; ++i) {
        // Checked before each frame: setting value to 3 does not resume the coroutine by itself,
        // the frame that tests the condition does.
        EXPECT_FALSE(done);
        value = i;
        RunFrames(1);
    }
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, CancellingAWaitResumesItWithCancellation) {
    CancellationTokenSource source;
    auto task = [](CancellationToken token) -> Task<void> { co_await DelaySeconds(100, token); }(source.Token());
    RunFrames(1);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());  // resumes with the next frame's posted actions
    RunFrames(1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Loop().PendingWaits(), 0u);

    // A token that is already cancelled fails the wait at once, so no frame is needed here.
    auto already = [](CancellationToken token) -> Task<void> { co_await NextFrame(token); }(source.Token());
    EXPECT_TRUE(already.IsCanceled());
}

TEST_F(TaskTest, ResetDestroysSuspendedCoroutinesAndTheirAwaiters) {
    Counted::alive = 0;
    {
        auto inner = [](Counted) -> Task<int> {
            co_await DelaySeconds(1000);
            co_return 1;
        }(Counted{});
        // The inner task moves into the outer coroutine's frame, so a chain hangs on the 1000 s
        // delay: the outer waits for the inner, and the inner for the loop.
        auto outer = [](Task<int> t, Counted) -> Task<int> { co_return co_await t; }(std::move(inner), Counted{});
        // One instance is left in each suspended frame; the temporaries used for the calls are
        // already gone.
        EXPECT_EQ(Counted::alive, 2);
    }
    FrameLoop::Reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(TaskTest, DroppedCompletionSourceDestroysItsAwaiter) {
    Counted::alive = 0;
    Task<int> outer;
    {
        TaskCompletionSource<int> source;
        // The source is the only thing that could complete this await. When it goes out of scope,
        // the waiting coroutine is destroyed instead of being left suspended.
        outer = [](Task<int> t, Counted) -> Task<int> { co_return co_await t; }(source.GetTask(), Counted{});
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    // The body was destroyed and never resumed, so the surviving handle reports no completion.
    EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(TaskTest, CompletionSourceCompletesOnce) {
    TaskCompletionSource<std::string> source;
    auto task = source.GetTask();
    EXPECT_TRUE(source.TrySetResult("a"));
    // The first outcome wins. Later attempts of either kind return false and leave "a" in place.
    EXPECT_FALSE(source.TrySetResult("b"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(task.Result(), "a");
}

TEST_F(TaskTest, WorkerResultResumesOnTheMainThread) {
    auto mainId = std::this_thread::get_id();
    std::thread::id workerId, resumedId;
    auto task = [](std::thread::id& w, std::thread::id& r) -> Task<int> {
        int v = co_await RunOnWorker([&w] {
            w = std::this_thread::get_id();
            return 42;
        });
        r = std::this_thread::get_id();
        co_return v;
    }(workerId, resumedId);
    // The job may finish before the coroutine suspends (then it continues at once, still here);
    // otherwise its continuation is posted to the next frame.
    WorkerPool::Instance().WaitIdle();
    RunFrames(1);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_NE(workerId, mainId);
    EXPECT_EQ(resumedId, mainId);
}

TEST_F(TaskTest, WorkerErrorReachesTheAwaiter) {
    // The worker's exception is stored in the task, so it surfaces on this thread when Result is
    // read.
    auto task = RunOnWorker([]() -> int { throw ArgumentException("bad", "x"); });
    WorkerPool::Instance().WaitIdle();
    RunFrames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), ArgumentException);
}

TEST_F(TaskTest, WhenAllCollectsResultsOrFirstFault) {
    TaskCompletionSource<int> a, b;
    // With nothing to wait for, the combined task is complete from the start.
    auto all = WhenAll(std::vector<Task<int>>{} );
    EXPECT_TRUE(all.IsCompletedSuccessfully());

    std::vector<Task<int>> tasks;
    tasks.push_back(a.GetTask());
    tasks.push_back(b.GetTask());
    auto both = WhenAll(tasks);
    // The second task finishes first, yet the results below follow the order of the input: {1, 2}.
    b.TrySetResult(2);
    EXPECT_FALSE(both.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(both.IsCompletedSuccessfully());
    EXPECT_EQ(both.Result(), (std::vector<int>{1, 2}));

    TaskCompletionSource<void> c, d;
    auto mixed = WhenAll(c.GetTask(), d.GetTask());
    // The cancellation comes first in both time and position, so the faulted outcome cannot be due
    // to order.
    c.TrySetCanceled();
    d.TrySetException(std::make_exception_ptr(InvalidOperationException("d")));
    ASSERT_TRUE(mixed.IsFaulted());  // a fault outranks a cancellation
    EXPECT_EQ(ErrorMessage(mixed.Error()), "d");
}

TEST_F(TaskTest, WhenAnyReportsTheFirstToFinish) {
    TaskCompletionSource<int> a, b;
    std::vector<Task<int>> tasks;
    tasks.push_back(a.GetTask());
    tasks.push_back(b.GetTask());
    auto any = WhenAny(tasks);
    b.TrySetResult(5);
    a.TrySetResult(6);
    // The result is the position of the winner in the list, 1 for b, and not its value 5. The
    // later finish of a does not change it.
    EXPECT_EQ(any.Result(), 1u);
}

TEST_F(TaskTest, ErrorsInPostedActionsAreLoggedNotThrown) {
    ConsoleCapture capture;
    Console::SetPrinting(false);
    Dispatcher::Post([] { throw InvalidOperationException("posted failure"); });
    bool ran = false;
    // Queued behind the failing action in the same frame, to show that the error does not drop the
    // rest of the queue.
    Dispatcher::Post([&] { ran = true; });
    EXPECT_NO_THROW(RunFrames(1));
    Console::SetPrinting(true);
    EXPECT_TRUE(ran);
    EXPECT_EQ(capture.Count("System.InvalidOperationException: posted failure"), 1u);
}
