/*
 * Checks a queue that worker threads can fill and that is emptied on the main thread during a
 * frame. RunOnMainThread is static and hands the action to the registered dispatcher, where it
 * waits until RunFrames moves the loop on. The tests cover the order of actions, a failing action,
 * and how registration behaves when a dispatcher is missing, doubled, replaced or destroyed.
 */
#include "framework/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;
using Platform::ObjectRef;
using Tovik::MainThreadDispatcher;

namespace {

const char* const NotPresent = "MainThreadDispatcher is not present in the scene.";

class MainThreadDispatcherTest : public TestSupport::FrameLoopTest {
protected:
    MainThreadDispatcher& CreateDispatcher(const char* name = "dispatcher") {
        return GameObject::Create(name).AddComponent<MainThreadDispatcher>();
    }
};

}  // namespace

TEST_F(MainThreadDispatcherTest, WithoutDispatcherLogsOncePerCallAndRunsNothing) {
    Platform::ConsoleCapture console;
    int runs = 0;
    MainThreadDispatcher::RunOnMainThread([&] { ++runs; });
    MainThreadDispatcher::RunOnMainThread([&] { ++runs; });
    // Created after the calls to show that they were dropped and not kept: two frames later
    // nothing has run.
    CreateDispatcher();
    RunFrames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(console.Count(NotPresent), 2u);
    EXPECT_EQ(console.Entries().at(0).Type, Platform::LogType::Error);
}

TEST_F(MainThreadDispatcherTest, RunsQueuedActionsInOrderOnTheNextFrame) {
    auto& dispatcher = CreateDispatcher();
    // The dispatcher is expected in a persistent scene, although the test does nothing to put it
    // there.
    EXPECT_TRUE(dispatcher.GetGameObject().GetScene().IsPersistent());
    std::vector<int> order;
    MainThreadDispatcher::RunOnMainThread([&] {
        order.push_back(1);
        // Queued while draining: still runs this frame.
        MainThreadDispatcher::RunOnMainThread([&] { order.push_back(3); });
    });
    // An empty action must not count as a failure, which would leave 2 waiting for the next frame.
    MainThreadDispatcher::RunOnMainThread({});
    MainThreadDispatcher::RunOnMainThread([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    // 3 comes last because 2 was already waiting when it was queued.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, FailingActionLeavesTheRestForTheNextFrame) {
    auto& dispatcher = CreateDispatcher();
    std::vector<int> order;
    MainThreadDispatcher::RunOnMainThread([&] { order.push_back(1); });
    MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("broken action"); });
    MainThreadDispatcher::RunOnMainThread([&] { order.push_back(2); });
    Platform::ConsoleCapture console;
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    // The frame ran 1 and stopped at the throw. The failed action has left the queue, so only the
    // third is waiting, and the next frame goes on from there without repeating the error.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    EXPECT_EQ(console.Count("broken action"), 1u);
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadDispatcherTest, SecondDispatcherIsDestroyed) {
    auto& first = CreateDispatcher("first");
    GameObject& secondObject = GameObject::Create("second");
    // AddComponent destroys this object, so it is held through an ObjectRef, which can still be
    // asked whether it is alive.
    ObjectRef<GameObject> second = secondObject;
    secondObject.AddComponent<MainThreadDispatcher>();
    EXPECT_FALSE(second.IsAlive());
    int runs = 0;
    MainThreadDispatcher::RunOnMainThread([&] { ++runs; });
    // The action landed in the first dispatcher, so the second one did not take over the
    // registration.
    EXPECT_EQ(first.PendingCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainThreadDispatcherTest, ReplacementRegistersAfterTheFirstIsDestroyed) {
    auto& first = CreateDispatcher("first");
    Platform::Object::Destroy(&first.GetGameObject());
    // The first is marked as destroyed but not yet freed, so it must no longer count as present,
    // or the replacement would be destroyed as a duplicate.
    auto& replacement = CreateDispatcher("replacement");
    RunFrames(1);  // frees the first; its OnDestroy must not unregister the replacement
    int runs = 0;
    MainThreadDispatcher::RunOnMainThread([&] { ++runs; });
    EXPECT_EQ(replacement.PendingCount(), 1u);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainThreadDispatcherTest, DestroyedDispatcherUnregisters) {
    auto& dispatcher = CreateDispatcher();
    Platform::Object::Destroy(&dispatcher.GetGameObject());
    // Lets the destruction finish, so that the call below finds no dispatcher and logs the error.
    RunFrames(1);
    Platform::ConsoleCapture console;
    MainThreadDispatcher::RunOnMainThread([] {});
    EXPECT_EQ(console.Count(NotPresent), 1u);
}

TEST_F(MainThreadDispatcherTest, WorkerThreadsQueueSafely) {
    auto& dispatcher = CreateDispatcher();
    constexpr int perThread = 200;
    int runs = 0;  // only touched by the actions, on the main thread
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) MainThreadDispatcher::RunOnMainThread([&] { ++runs; });
        });
    for (auto& worker : workers) worker.join();
    // All workers have been joined, so 4 * 200 = 800 actions must be waiting, and a smaller number
    // would mean some were lost between threads. A single frame then runs them all.
    EXPECT_EQ(dispatcher.PendingCount(), 4u * perThread);
    RunFrames(1);
    EXPECT_EQ(runs, 4 * perThread);
}
