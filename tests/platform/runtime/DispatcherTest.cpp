/*
 * Checks the two ways of handing work to the main thread: Post queues an action and returns, while
 * Send blocks the calling worker until the action has run, failed or been dropped. The test body
 * plays the main thread, and queued work runs when it steps a frame or drains the sends. Tests
 * with a blocked sender first spin on PendingCount, so that the action is surely queued before
 * they go on.
 */
#include "platform/runtime/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

using namespace Platform;

class DispatcherTest : public TestSupport::FrameLoopTest {};

TEST_F(DispatcherTest, PostedActionsRunOnTheMainThreadInOrder) {
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        Dispatcher::Post([&] { order.push_back(1); ranOn = std::this_thread::get_id(); });
        Dispatcher::Post([&] { order.push_back(2); });
    });
    worker.join();
    // Both posts are queued by now, since the worker has been joined, yet nothing runs until a
    // frame does.
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DispatcherTest, ActionPostedWhileRunningWaitsForTheNextFrame) {
    int runs = 0;
    std::function<void()> again = [&] { ++runs; Dispatcher::Post(again); };
    Dispatcher::Post(again);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
    RunFrames(1);
    EXPECT_EQ(runs, 2);
    // The second run queued a third action that refers to runs and again. Clearing drops it before
    // those locals go out of scope.
    Dispatcher::Clear();
}

TEST_F(DispatcherTest, SendBlocksUntilTheMainThreadRanIt) {
    std::atomic<bool> returned{false};
    int value = 0;
    std::thread worker([&] {
        Dispatcher::Send([&] { value = 7; });
        returned = true;
    });
    while (Dispatcher::PendingCount() == 0) std::this_thread::yield();
    EXPECT_FALSE(returned.load());
    // Runs the waiting send without stepping a frame, which is enough to let the worker go.
    Dispatcher::RunPendingSends();
    worker.join();
    EXPECT_TRUE(returned.load());
    EXPECT_EQ(value, 7);
}

TEST_F(DispatcherTest, SendRethrowsToTheSenderAndRunsInlineOnMain) {
    bool inline_ran = false;
    Dispatcher::Send([&] { inline_ran = true; });
    EXPECT_TRUE(inline_ran);
    // Written by the worker and read here after join, so it needs no lock of its own.
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            Dispatcher::Send([] { throw InvalidOperationException("send"); });
        } catch (...) {
            error = std::current_exception();
        }
    });
    while (Dispatcher::PendingCount() == 0) std::this_thread::yield();
    RunFrames(1);
    worker.join();
    EXPECT_EQ(ErrorMessage(error), "send");
}

TEST_F(DispatcherTest, ResetReleasesBlockedSenders) {
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            Dispatcher::Send([] {});
        } catch (...) {
            error = std::current_exception();
        }
    });
    while (Dispatcher::PendingCount() == 0) std::this_thread::yield();
    // The queued action is dropped and its sender woken with a cancellation error. Without that
    // wake-up the join below would never return.
    FrameLoop::Reset();
    worker.join();
    EXPECT_TRUE(IsCancellation(error));
}
