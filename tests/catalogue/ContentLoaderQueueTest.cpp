// The loading queue nothing in the game uses yet: one operation at a time, first in first out,
// on the host's persistent object.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "catalogue/ContentLoaderQueue.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::ContentLoaderQueue;

// Starts a host for each test, since the queue's operations run on the host's persistent object.
class ContentLoaderQueueTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        _host = Vornis::AppHost::CreateDefault()->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*_host);
        // Frames are pumped until the host's start has completed, so a queue made in a test finds
        // it running.
        ASSERT_TRUE(PumpUntil([&] { return run.IsCompleted(); }));
    }
    void TearDown() override {
        // The host goes before the frame loop it was started on.
        _host.reset();
        FrameLoopTest::TearDown();
    }
    /// An action whose routine records its steps under `name` and ends after `steps` frames.
    std::function<Game::ContentLoaderRoutine()> Action(const std::string& name, int steps) {
        return [this, name, steps] {
            // The count is made anew each time the action is called and sits behind a shared
            // pointer, so copies of the routine count down together.
            auto left = std::make_shared<int>(steps);
            return [this, name, left] {
                log.push_back(name);
                // The name is logged before the count is tested, so `steps` is also the number of
                // log entries: with 2, the first call returns true and the second false.
                return --*left > 0;
            };
        };
    }

    std::shared_ptr<Vornis::IAppHost> _host;
    std::vector<std::string> log;
};

TEST_F(ContentLoaderQueueTest, OperationsRunOneAtATimeInTheirOrder) {
    ContentLoaderQueue queue;
    auto a = queue.Enqueue(Action("a", 2));
    auto b = queue.Enqueue(Action("b", 1));
    // The two operations need three steps; six frames leave room for the change from one to the
    // other.
    RunFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_TRUE(a->IsComplete());
    EXPECT_TRUE(b->IsComplete());
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(ContentLoaderQueueTest, ADequeuedOperationNeverRunsAndTheRunningOneStops) {
    ContentLoaderQueue queue;
    // A hundred steps cannot run out in the few frames below, so only the Dequeue can complete it.
    auto a = queue.Enqueue(Action("a", 100));
    auto b = queue.Enqueue(Action("b", 1));
    queue.Dequeue(b);
    RunFrames(3);
    ASSERT_EQ(queue.Current(), a);
    queue.Dequeue(a);
    EXPECT_TRUE(a->IsComplete());
    const auto steps = log.size();
    RunFrames(3);
    EXPECT_EQ(log.size(), steps) << "stopped";
    EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 0);

    // The disposal comes before any frame has run, so "c" has had no chance to log a step.
    queue.Enqueue(Action("c", 5));
    queue.Dispose();
    RunFrames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c"), 0) << "a disposed queue runs nothing";
}

}  // namespace
