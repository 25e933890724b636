#include "platform/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

using namespace Platform;

namespace {

struct RecordingSystem : IFrameSystem {
    std::vector<std::string>* log;
    std::string name;
    RecordingSystem(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Update() override { log->push_back(name + ".Update"); }
    void LateUpdate() override { log->push_back(name + ".LateUpdate"); }
    void EndOfFrame() override { log->push_back(name + ".EndOfFrame"); }
    void OnApplicationPause(bool p) override { log->push_back(name + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { log->push_back(name + ".Quit"); }
};

}  // namespace

class FrameLoopTest : public TestSupport::FrameLoopTest {};

TEST_F(FrameLoopTest, FramePhasesRunInOrderBySystemPriority) {
    std::vector<std::string> log;
    RecordingSystem late(&log, "b"), early(&log, "a");
    Loop().AddSystem(&late, 10);
    Loop().AddSystem(&early, 0);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.EndOfFrame",
                                             "b.EndOfFrame"}));
    log.clear();
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(true);
    Loop().Quit();
    Loop().Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause", "b.Pause", "a.Quit", "b.Quit"}));
    Loop().RemoveSystem(&late);
    Loop().RemoveSystem(&early);
}

TEST_F(FrameLoopTest, TimeFollowsStepsScaleAndCap) {
    Loop().SetTargetFrameRate(50);
    RunFrames(2);
    EXPECT_EQ(Loop().FrameCount(), 2);
    EXPECT_FLOAT_EQ(Loop().DeltaTime(), 0.02f);
    EXPECT_NEAR(Loop().Time(), 0.04, 1e-6);
    Loop().SetTimeScale(0.5f);
    Advance(1000);  // one long frame: scaled delta is capped, unscaled is not
    EXPECT_FLOAT_EQ(Loop().UnscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Loop().DeltaTime(), Loop().MaximumDeltaTime() * 0.5f);
    EXPECT_NEAR(Loop().RealtimeSinceStartup(), 1.04, 1e-6);
}

TEST_F(FrameLoopTest, ManualDeviceClockMovesWithTime) {
    auto start = Clock::UtcNowTicks();
    Advance(1500);
    EXPECT_EQ(Clock::UtcNowTicks() - start, 15'000'000);
    Clock::SetDeviceUtcTicks(start);
    EXPECT_EQ(Clock::UtcNowTicks(), start);
}

TEST_F(FrameLoopTest, AFailingSystemDoesNotStopTheFrame) {
    struct Failing : IFrameSystem {
        void Update() override { throw InvalidOperationException("system failure"); }
    } failing;
    std::vector<std::string> log;
    RecordingSystem after(&log, "x");
    Loop().AddSystem(&failing);
    Loop().AddSystem(&after);
    ConsoleCapture capture;
    Console::SetPrinting(false);
    RunFrames(1);
    Console::SetPrinting(true);
    EXPECT_EQ(capture.Count("system failure"), 1u);
    EXPECT_EQ(log.front(), "x.Update");
    Loop().RemoveSystem(&failing);
    Loop().RemoveSystem(&after);
}

TEST_F(FrameLoopTest, RunRealTimeStopsAtFrameLimitOrQuitRequest) {
    EXPECT_EQ(Loop().RunRealTime(5, 0), 5);
    Loop().RequestQuit();
    EXPECT_EQ(Loop().RunRealTime(5, 0), 0);
}
