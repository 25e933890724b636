// Deferred start-up: what waits, what is replayed at the release, and in which order.
#include "framework/DeferredBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;
using Platform::ObjectRef;
using Wendax::DeferredBehaviour;
using Lines = std::vector<std::string>;

namespace {

/// Writes "<tag>.<hook>" for each deferred hook; an optional action runs inside DeferredAwake.
class Recorder : public DeferredBehaviour {
public:
    Recorder(std::string tag, Lines& log, std::function<void()> onAwake = {})
        : _tag(std::move(tag)), _log(log), _onAwake(std::move(onAwake)) {}

protected:
    void DeferredAwake() override {
        Write("Awake");
        if (_onAwake) _onAwake();
    }
    void DeferredOnEnable() override { Write("Enable"); }
    void DeferredStart() override { Write("Start"); }
    void DeferredUpdate() override { Write("Update"); }
    void DeferredOnDisable() override { Write("Disable"); }
    void DeferredOnDestroy() override { Write("Destroy"); }

private:
    void Write(const char* hook) { _log.push_back(_tag + "." + hook); }

    std::string _tag;
    Lines& _log;
    std::function<void()> _onAwake;
};

class DeferredBehaviourTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override { DeferredBehaviour::SetDeferredFlag(); }
    void TearDown() override {
        FrameLoopTest::TearDown();
        DeferredBehaviour::SetDeferredFlag();
    }

    Recorder& Create(const std::string& tag, std::function<void()> onAwake = {}) {
        return GameObject::Create(tag).AddComponent<Recorder>(tag, log, std::move(onAwake));
    }
    /// The lines written since the last call.
    Lines Take() { return std::exchange(log, {}); }

    Lines log;
};

}  // namespace

TEST_F(DeferredBehaviourTest, ReleaseReplaysWaitingComponentsInCreationOrderThenUpdatesThem) {
    Recorder& first = Create("A");
    Recorder& second = Create("B");
    RunFrames(2);  // the engine starts A and B; nothing reaches the deferred hooks
    // B is started, then disabled and enabled again while deferred: its start must not be lost.
    second.SetEnabled(false);
    second.SetEnabled(true);
    Create("C");  // created last, not started by the release
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(first.GetState(), DeferredBehaviour::State::Started);
    EXPECT_EQ(second.GetState(), DeferredBehaviour::State::Enabled);
    EXPECT_EQ(DeferredBehaviour::PendingCount(), 3u);

    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.Enable", "A.Start", "B.Awake", "B.Enable", "B.Start", "C.Awake", "C.Enable"}));
    EXPECT_FALSE(DeferredBehaviour::IsDeferred());
    EXPECT_EQ(DeferredBehaviour::PendingCount(), 0u);

    RunFrames(1);
    // The engine's pending Start of C comes before the frame's updates.
    EXPECT_EQ(Take(), (Lines{"C.Start", "A.Update", "B.Update", "C.Update"}));

    // A second release has nothing left to replay.
    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_TRUE(Take().empty());
}

TEST_F(DeferredBehaviourTest, ComponentDisabledBeforeReleaseGetsOnlyAwakeThenFollowsTheEngine) {
    struct Case {
        const char* name;
        int framesBeforeDisable;  // 1: the engine started it while deferred
        Lines whenEnabled;
        Lines nextFrame;
    };
    const Case cases[] = {
        {"never started", 0, {"X.Enable"}, {"X.Start", "X.Update"}},
        {"started while deferred", 1, {"X.Enable", "X.Start"}, {"X.Update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        DeferredBehaviour::SetDeferredFlag();
        Take();
        Recorder& component = Create("X");
        RunFrames(c.framesBeforeDisable);
        component.SetEnabled(false);

        DeferredBehaviour::InvokeDeferredEvents();
        EXPECT_EQ(Take(), (Lines{"X.Awake"}));
        RunFrames(1);
        EXPECT_TRUE(Take().empty());

        component.SetEnabled(true);
        EXPECT_EQ(Take(), c.whenEnabled);
        RunFrames(1);
        EXPECT_EQ(Take(), c.nextFrame);
    }
}

TEST_F(DeferredBehaviourTest, ComponentDestroyedBeforeReleaseGetsNoHook) {
    struct Case {
        const char* name;
        bool freedBeforeRelease;  // false: destroy asked, object still there at the release
    };
    for (const Case& c : {Case{"freed", true}, Case{"destroy pending", false}}) {
        SCOPED_TRACE(c.name);
        Platform::FrameLoop::Reset();
        DeferredBehaviour::SetDeferredFlag();
        Take();
        ObjectRef<Recorder> doomed = Create("Doomed");
        Create("Kept");
        RunFrames(1);
        Platform::Object::Destroy(doomed.Get());
        if (c.freedBeforeRelease) RunFrames(1);

        DeferredBehaviour::InvokeDeferredEvents();
        RunFrames(1);
        EXPECT_EQ(doomed.Get(), nullptr);
        Lines expected = {"Kept.Awake", "Kept.Enable", "Kept.Start", "Kept.Update"};
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(DeferredBehaviour::PendingCount(), 0u);
    }
}

TEST_F(DeferredBehaviourTest, RunningComponentKeepsUpdatingWhileDeferredAgainButMissesOtherHooks) {
    DeferredBehaviour::InvokeDeferredEvents();
    Recorder& component = Create("R");
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.Enable", "R.Start", "R.Update"}));

    DeferredBehaviour::SetDeferredFlag();
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"R.Update"}));
    component.SetEnabled(false);
    component.SetEnabled(true);
    Platform::Object::Destroy(&component);
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DeferredBehaviourTest, ComponentCreatedDuringReplayRunsItsHooksDirectly) {
    Create("A", [this] { Create("New"); });
    Create("B");
    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "New.Awake", "New.Enable", "A.Enable", "B.Awake", "B.Enable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"A.Start", "B.Start", "New.Start", "A.Update", "B.Update", "New.Update"}));
}

TEST_F(DeferredBehaviourTest, ReplayStopsWhenAwakeDisablesTheComponent) {
    Recorder* self = nullptr;
    self = &Create("A", [&] { self->SetEnabled(false); });
    RunFrames(1);
    DeferredBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.Disable"}));
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    self->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"A.Enable", "A.Start"}));
}

TEST_F(DeferredBehaviourTest, WaitingComponentEnabledByAnEarlierReplayStillStartsWithAwake) {
    Recorder* later = nullptr;
    Create("A", [&] { later->SetEnabled(true); });
    later = &Create("B");
    later->SetEnabled(false);
    DeferredBehaviour::InvokeDeferredEvents();
    // B's hooks wait for its own replay, so it is never enabled before it is awake.
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.Enable", "B.Awake", "B.Enable"}));
}

namespace {

/// Also writes its immediate hooks, which run whatever the flag.
class ImmediateRecorder : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void AwakeImmediate() override { Notes.push_back("AwakeImmediate"); }
    void UpdateImmediate() override { Notes.push_back("UpdateImmediate"); }

public:
    Lines Notes;
};

}  // namespace

TEST_F(DeferredBehaviourTest, ImmediateHooksRunWhileDeferredAndBeforeTheReplayedOnes) {
    auto& held = GameObject::Create("H").AddComponent<ImmediateRecorder>("H", log);
    EXPECT_EQ(held.Notes, (Lines{"AwakeImmediate"})) << "creation does not wait for the release";
    RunFrames(1);
    EXPECT_EQ(held.Notes, (Lines{"AwakeImmediate", "UpdateImmediate"}));
    EXPECT_TRUE(Take().empty());

    DeferredBehaviour::InvokeDeferredEvents();
    RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"H.Awake", "H.Enable", "H.Start", "H.Update"}));
    EXPECT_EQ(held.Notes.size(), 3u) << "no second creation hook at the release";
}
