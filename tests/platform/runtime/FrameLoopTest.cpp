/*
 * Checks the frame loop: the order of its phases and systems, its several clocks, fixed steps,
 * error handling and real-time running. Tests register small systems that write to a log, step the
 * loop by frames or milliseconds, then compare the log or the clocks. The loop works with the
 * address of each system, so tests remove their local systems before these go out of scope. Time
 * moves by the steps the tests ask for, which makes exact expectations possible.
 */
#include "platform/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

using namespace Platform;

namespace {

struct RecordingSystem : IFrameSystem {
    // Not owned. Several recorders share one log, so the order of entries across systems can be
    // compared; the log must outlive them.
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
    // Added in the reverse of the priority order, so the log shows that the lower number goes
    // first whatever the order of adding.
    Loop().AddSystem(&late, 10);
    Loop().AddSystem(&early, 0);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.EndOfFrame",
                                             "b.EndOfFrame"}));
    log.clear();
    Loop().SetApplicationPaused(true);
    // Pausing or quitting a second time changes nothing and must not notify the systems again,
    // hence one entry per system below.
    Loop().SetApplicationPaused(true);
    Loop().Quit();
    Loop().Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause", "b.Pause", "a.Quit", "b.Quit"}));
    Loop().RemoveSystem(&late);
    Loop().RemoveSystem(&early);
}

TEST_F(FrameLoopTest, TimeFollowsStepsScaleAndCap) {
    Loop().SetTargetFrameRate(50);
    // At 50 frames a second each step is 20 ms, so two frames give 0.04 s.
    RunFrames(2);
    EXPECT_EQ(Loop().FrameCount(), 2);
    EXPECT_FLOAT_EQ(Loop().DeltaTime(), 0.02f);
    EXPECT_NEAR(Loop().Time(), 0.04, 1e-6);
    Loop().SetTimeScale(0.5f);
    Advance(1000);  // one long frame: scaled delta is capped, unscaled is not
    EXPECT_FLOAT_EQ(Loop().UnscaledDeltaTime(), 1.0f);
    // The cap applies before the scale: the 1 s frame is first cut to the maximum, then halved.
    // Real time still counts the full second, giving 0.04 + 1 = 1.04.
    EXPECT_FLOAT_EQ(Loop().DeltaTime(), Loop().MaximumDeltaTime() * 0.5f);
    EXPECT_NEAR(Loop().RealtimeSinceStartup(), 1.04, 1e-6);
}

TEST_F(FrameLoopTest, ManualDeviceClockMovesWithTime) {
    auto start = Clock::UtcNowTicks();
    Advance(1500);
    // There are 10,000 ticks in a millisecond, so 1500 ms make 15,000,000.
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
    // Keeps the expected error out of the test output; the capture still counts it.
    Console::SetPrinting(false);
    RunFrames(1);
    Console::SetPrinting(true);
    EXPECT_EQ(capture.Count("system failure"), 1u);
    // The second system gets its Update in the same frame in which the first one threw.
    EXPECT_EQ(log.front(), "x.Update");
    Loop().RemoveSystem(&failing);
    Loop().RemoveSystem(&after);
}

TEST_F(FrameLoopTest, RunRealTimeStopsAtFrameLimitOrQuitRequest) {
    EXPECT_EQ(Loop().RunRealTime(5, 0), 5);
    Loop().RequestQuit();
    // The request is seen before a first frame is run, so the count is 0 rather than 1.
    EXPECT_EQ(Loop().RunRealTime(5, 0), 0);
}

// The game's fast run: from the device's real date, every clock moves by exactly one step a frame,
// however long the frames take.
TEST_F(FrameLoopTest, TheFrameStepClockStartsAtTheRealDateAndMovesOnlyByTheFramesSteps) {
    FrameLoop::Reset(false);
    const auto before = Clock::UtcNowTicks();
    Loop().UseFrameStepClock();
    const auto start = Clock::UtcNowTicks();
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_GE(start, before);
    // The upper bound leaves room for a slow machine while still telling the real date from a
    // fixed one.
    EXPECT_LT(start - before, TimeSpan::FromSeconds(60).Ticks()) << "the real date, not a fixed one";
    EXPECT_EQ(Loop().RunRealTime(600, 0), 600);
    const auto step = Loop().FrameStep();
    // Ticks are whole numbers, so 600 steps must match exactly; the clocks in seconds are floating
    // point and get a tolerance.
    EXPECT_EQ(Clock::UtcNowTicks() - start, 600 * step.Ticks());
    EXPECT_NEAR(Loop().Time(), 600 * step.TotalSeconds(), 1e-6);
    EXPECT_NEAR(Loop().UnscaledTime(), 600 * step.TotalSeconds(), 1e-6);
    EXPECT_FLOAT_EQ(Loop().UnscaledDeltaTime(), static_cast<float>(step.TotalSeconds()));
}

namespace {

/// Counts fixed steps and notes the fixed time of each; may add another system while it runs.
struct FixedSystem : IFrameSystem {
    std::vector<double> steps;
    IFrameSystem* addOnLateUpdate = nullptr;
    void FixedUpdate() override { steps.push_back(FrameLoop::Instance().FixedTime()); }
    void LateUpdate() override {
        // The exchange clears the pointer as it hands the system over, so later frames do not add
        // it again.
        if (addOnLateUpdate) FrameLoop::Instance().AddSystem(std::exchange(addOnLateUpdate, nullptr), 100);
    }
};

}  // namespace

TEST_F(FrameLoopTest, FixedStepsKeepUpWithGameTimeBeforeTheUpdate) {
    std::vector<std::string> log;
    FixedSystem fixed;
    RecordingSystem recorder(&log, "r");
    Loop().AddSystem(&fixed);
    // The rejected zero leaves the previous step length in place, as the next line checks.
    EXPECT_THROW(Loop().SetFixedDeltaTime(0), ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(Loop().FixedDeltaTime(), 0.02f);

    Advance(10);  // not a whole step yet
    EXPECT_TRUE(fixed.steps.empty());
    // The 10 ms left over from the last frame count too: 10 + 50 = 60 ms, which is three steps of
    // 20 ms.
    Advance(50);  // 60 ms: three steps in one frame
    ASSERT_EQ(fixed.steps.size(), 3u);
    EXPECT_NEAR(fixed.steps.back(), 0.06, 1e-6);

    Loop().SetTimeScale(0);
    Advance(100);
    EXPECT_EQ(fixed.steps.size(), 3u);  // game time stood still
    Loop().SetTimeScale(1);
    Loop().SetFixedDeltaTime(0.05f);
    Advance(1000);  // capped at a third of a second of game time: 0.06 -> 0.393, six steps
    // The new steps fall at 0.11, 0.16, 0.21, 0.26, 0.31 and 0.36; the next would be at 0.41, past
    // the 0.393 reached. Together with the first three that makes nine.
    EXPECT_EQ(fixed.steps.size(), 9u);
    EXPECT_NEAR(fixed.steps.back(), 0.36, 1e-6);

    // A system added while the frame walks the systems joins from the next phase on, safely.
    fixed.addOnLateUpdate = &recorder;
    Advance(20);
    // The recorder joined during LateUpdate, so this frame gives it EndOfFrame but neither Update
    // nor LateUpdate.
    EXPECT_EQ(log, std::vector<std::string>{"r.EndOfFrame"});
    Loop().RemoveSystem(&recorder);
    Loop().RemoveSystem(&fixed);
}
