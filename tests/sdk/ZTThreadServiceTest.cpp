/*
 * Checks how work is moved to the main thread and how failures on the way are handled. Called on
 * the main thread, an action runs at once. Called from a worker, it is queued until a frame runs,
 * and a call with a result blocks the worker meanwhile. The tests control this by starting a
 * worker, holding back the frames and then running one, and they use the bridge's getters as real
 * callers of the waiting form.
 */
#include "sdk/ZTThreadService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "SdkTestSupport.h"
#include "platform/core/Console.h"
#include "platform/runtime/Dispatcher.h"
#include "sdk/ZTBridgeManager.h"

using namespace ZentrikSdk;

namespace {

class ZTThreadServiceTest : public SdkTests::SdkTest {
protected:
    ZTThreadService& Service() { return ZTThreadService::Instance(); }

    /// Blocks until a worker waits in a send to the main thread.
    static void AwaitPendingSend() {
        while (Platform::Dispatcher::PendingCount() == 0) std::this_thread::yield();
    }
};

// No frame is run here: both forms must have finished by the time they return.
TEST_F(ZTThreadServiceTest, OnTheMainThreadActionsRunBeforeReturning) {
    bool ran = false;
    Service().RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Service().RunOnMainThreadWithResult([] { return 7; }), 7);
}

TEST_F(ZTThreadServiceTest, FromAWorkerActionsAreQueuedForTheMainThreadInOrder) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        Service().RunOnMainThread([&] {
            order.push_back(1);
            threads.push_back(std::this_thread::get_id());
        });
        Service().RunOnMainThread([&] { order.push_back(2); });
    });
    // Both actions are queued once the worker has ended. That the list is still empty afterwards
    // shows that the worker did not run them itself or wait for them.
    worker.join();
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(ZTThreadServiceTest, AFailingQueuedActionIsReportedAndGoesNoFurther) {
    // Must exist before the action fails, since it shows afterwards that the error did not reach
    // the console through the frame loop.
    Platform::ConsoleCapture console;
    std::thread worker(
        [&] { Service().RunOnMainThread([] { throw Platform::InvalidOperationException("the sofa is stuck"); }); });
    worker.join();
    RunFrames(1);
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 1u);
    // Finding the text at position 0 makes this a prefix check, because the stack trace that
    // follows is not compared.
    EXPECT_EQ(
        reports[0].Text(5).rfind("[ZTThreadServiceError] RunOnMainThread error: the sofa is stuck, stacktrace: ", 0),
        0u);
    // Contained: the frame loop never saw it (the native side's debug line of the report aside).
    const auto entries = console.Entries();
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const Platform::ConsoleEntry& entry) {
        return !entry.Debug && entry.Message.find("the sofa is stuck") != std::string::npos;
    }));
}

TEST_F(ZTThreadServiceTest, AWorkerGetsTheMainThreadsResult) {
    std::optional<std::string> session;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Written by the worker and read by the test only after the join, so this value needs no
        // lock. The flag is atomic because it is read while the worker still runs.
        session = ZTBridgeManager::Instance().GetSessionId();
        done = true;
    });
    // The frame must not run before the request is queued. Otherwise it would find nothing to do,
    // and the join would wait for a worker that nobody answers.
    AwaitPendingSend();
    EXPECT_FALSE(done.load());
    RunFrames(1);
    worker.join();
    EXPECT_EQ(session, "native-session-1");
    auto calls = Native().Calls("getSessionId");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].OnMainThread);
}

TEST_F(ZTThreadServiceTest, AFailedWaitedCallGivesTheDefaultAndIsReported) {
    Platform::NativeSdk::NativeSdkSettings settings;
    // One method for each kind of result, to show the default of each: no text, false, 0 and 0.0.
    settings.FailingMethods = {"getSessionId", "isGdprApplicable", "getPlayingTime", "getInitStateProgress"};
    RestartNative(settings);
    auto& bridge = ZTBridgeManager::Instance();
    EXPECT_EQ(bridge.GetSessionId(), std::nullopt);
    EXPECT_FALSE(bridge.IsGdprApplicable());
    EXPECT_EQ(bridge.GetPlayingTime(), 0);
    EXPECT_EQ(bridge.GetInitStateProgress(), 0.0f);
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NE(reports[0].Text(5).find("[ZTThreadServiceError] RunOnMainThreadWithResult error: getSessionId failed"),
              std::string::npos);

    // Starts with a value, so that finding it empty proves the failed call assigned its default.
    std::optional<std::string> fromWorker = "unset";
    std::thread worker([&] { fromWorker = bridge.GetSessionId(); });
    AwaitPendingSend();
    RunFrames(1);
    worker.join();
    EXPECT_EQ(fromWorker, std::nullopt);
}

// Stopping the loop must free a worker that still waits. Its request is dropped, not run late, so
// the worker gets the default and the native side sees no call.
TEST_F(ZTThreadServiceTest, AWorkerWaitingWhenTheMainLoopStopsIsReleasedWithTheDefault) {
    std::optional<std::string> session = "unset";
    std::thread worker([&] { session = ZTBridgeManager::Instance().GetSessionId(); });
    AwaitPendingSend();
    Platform::FrameLoop::Reset();
    worker.join();
    EXPECT_EQ(session, std::nullopt);
    EXPECT_EQ(Native().Count("getSessionId"), 0u);
}

}  // namespace
