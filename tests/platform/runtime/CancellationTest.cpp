/*
 * Checks how a cancel request travels from a source to its tokens, their registered callbacks and
 * linked sources. Callbacks run inside the call to Cancel, on the calling thread, so most tests
 * can check their effects on the next line. The delayed cancel needs the frame loop, which the
 * fixture steps by hand. The last test brings in two extra threads to cover disposing a
 * registration while its callback is running.
 */
#include "platform/runtime/Cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

using namespace Platform;

class CancellationTest : public TestSupport::FrameLoopTest {};

TEST_F(CancellationTest, NoneIsNeverCancelledAndDistinguishable) {
    CancellationToken none = CancellationToken::None();
    CancellationTokenSource source;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none == source.Token());
    EXPECT_TRUE(none == CancellationToken{});
    bool called = false;
    auto registration = none.Register([&] { called = true; });
    source.Cancel();
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(called);
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST_F(CancellationTest, CallbacksRunOnceMostRecentFirst) {
    CancellationTokenSource source;
    std::vector<int> order;
    auto r1 = source.Token().Register([&] { order.push_back(1); });
    auto r2 = source.Token().Register([&] { order.push_back(2); });
    auto r3 = source.Token().Register([&] { order.push_back(3); });
    // Disposing the middle registration before the cancel takes it out, so 3 and 1 remain and run
    // in reverse order of registration. The second Cancel adds nothing.
    r2.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    auto late = source.Token().Register([&] { order.push_back(4); });
    EXPECT_EQ(order.back(), 4);  // already cancelled: runs at once
}

TEST_F(CancellationTest, CallbackErrorsAreAggregatedAfterAllRan) {
    CancellationTokenSource source;
    int ran = 0;
    auto r1 = source.Token().Register([&] { ++ran; });
    // Registered last, so it runs first and throws before r1 has had its turn. A count of 2
    // therefore proves that the error did not cut the remaining callbacks short.
    auto r2 = source.Token().Register([&] { ++ran; throw InvalidOperationException("x"); });
    EXPECT_THROW(source.Cancel(), AggregateException);
    EXPECT_EQ(ran, 2);
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParent) {
    CancellationTokenSource a, b;
    // A None token among the parents is accepted and adds no trigger; either of the other two is
    // enough to cancel the child.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), CancellationToken::None(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    auto already = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
    linked.Cancel();  // cancelling the child leaves the parents alone
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterFollowsRealTime) {
    CancellationTokenSource source;
    source.CancelAfter(TimeSpan::FromMilliseconds(50));
    // 40 ms is short of the 50 ms delay; the next 20 ms bring the total to 60 ms and pass it.
    Loop().RunFor(40);
    EXPECT_FALSE(source.IsCancellationRequested());
    Loop().RunFor(20);
    EXPECT_TRUE(source.IsCancellationRequested());

    // No delay at all cancels before the call returns, not on a later frame.
    for (double milliseconds : {0.0, -1.0, -1000.0}) {
        SCOPED_TRACE(milliseconds);
        CancellationTokenSource now;
        bool called = false;
        auto registration = now.Token().Register([&] { called = true; });
        now.CancelAfter(TimeSpan::FromMilliseconds(milliseconds));
        EXPECT_TRUE(now.IsCancellationRequested());
        EXPECT_TRUE(called);
    }
}

TEST_F(CancellationTest, DisposeWaitsForACallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::atomic<bool> entered{false}, release{false}, finished{false};
    auto registration = source.Token().Register([&] {
        entered = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    std::thread canceller([&] { source.Cancel(); });
    while (!entered) std::this_thread::yield();
    // Starts once the callback has been entered, so the registration can no longer be withdrawn
    // before it runs. Dispose may overlap the callback or come after it; in both cases finished
    // must already be set when it returns.
    std::thread disposer([&] {
        registration.Dispose();
        EXPECT_TRUE(finished.load());  // never returns while the callback still runs
    });
    // Must come before the joins: the callback spins until this is set, and both threads depend on
    // the callback ending.
    release = true;
    canceller.join();
    disposer.join();
}
