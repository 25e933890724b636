/*
 * Checks the component, destruction, rotation and delay helpers against a running frame loop. The
 * fixture supplies host objects, and the delay tests move time on with RunFrames or Advance while
 * a captured counter shows how often the action ran. The returned handle tells whether something
 * is still waiting: an action that ran at once, or an empty one, gives a handle that tests false.
 */
#include "framework/EngineClassesExtensions.h"

#include <gtest/gtest.h>

#include "support/FrameLoopFixture.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

using Tovik::EngineClassesExtensions;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class Marker : public Platform::Component {};

class EngineClassesExtensionsTest : public TestSupport::FrameLoopTest {
protected:
    // Creates a new object on each call, so a test that needs the same host twice must keep the
    // reference.
    Platform::Component& Host() { return GameObject::Create("host").AddComponent<Marker>(); }
};

}  // namespace

TEST_F(EngineClassesExtensionsTest, GetRequiredComponentReusesOrAdds) {
    GameObject& object = GameObject::Create("o");
    Marker& added = EngineClassesExtensions::GetRequiredComponent<Marker>(object);
    EXPECT_EQ(&EngineClassesExtensions::GetRequiredComponent<Marker>(object), &added);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
}

TEST_F(EngineClassesExtensionsTest, SafeDestroyDestroysAndIgnoresNull) {
    Platform::ObjectRef<GameObject> object = GameObject::Create("o");
    EngineClassesExtensions::SafeDestroy(nullptr);
    EngineClassesExtensions::SafeDestroy(object.Get());
    // The object counts as dead straight after the call, whereas Get() is only checked for null
    // once a frame has passed.
    EXPECT_FALSE(object.IsAlive());
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(EngineClassesExtensionsTest, RotateAroundOrbitsThePivotAndTurns) {
    Platform::Transform& transform = GameObject::Create("o").GetTransform();
    transform.SetPosition(Vector3(2, 0, 0));
    const auto quarter = Platform::Quaternion::Euler(Vector3(0, 90, 0));
    // The offset from the pivot is (2,0,0) - (1,0,0) = (1,0,0). A quarter turn about y carries it
    // to (0,0,-1), and adding the pivot back gives (1,0,-1). The same turn takes forward from
    // (0,0,1) to (1,0,0).
    EngineClassesExtensions::RotateAround(transform, Vector3(1, 0, 0), quarter);
    const Vector3 position = transform.Position();
    EXPECT_NEAR(position.x, 1, 1e-5f);
    EXPECT_NEAR(position.z, -1, 1e-5f);
    const Vector3 forward = transform.Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
}

TEST_F(EngineClassesExtensionsTest, DelayedFramesRunsAfterThatManyFrames) {
    struct Case {
        int frames;
        int runsAtOnce;
        int framesUntilRun;
    };
    // Zero and negative counts run the action inside the call itself and leave no handle.
    const Case cases[] = {{0, 1, 0}, {-2, 1, 0}, {1, 0, 1}, {3, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        int runs = 0;
        auto handle = EngineClassesExtensions::DelayedFrames(Host(), [&] { ++runs; }, c.frames);
        EXPECT_EQ(runs, c.runsAtOnce);
        EXPECT_EQ(static_cast<bool>(handle), c.runsAtOnce == 0);
        // Stops one frame short of the run. With 3 it runs two frames, the count must still be 0,
        // and the next frame brings it to 1. For 0 and 1 the loop body is skipped.
        for (int frame = 1; frame < c.framesUntilRun; ++frame) RunFrames(1);
        EXPECT_EQ(runs, c.runsAtOnce);
        RunFrames(1);
        EXPECT_EQ(runs, 1);
        RunFrames(3);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(EngineClassesExtensionsTest, DelayedWaitsScaledGameTime) {
    Platform::Component& host = Host();
    int runs = 0;
    auto handle = EngineClassesExtensions::Delayed(host, [&] { ++runs; }, 0.25f);
    EXPECT_TRUE(handle);
    // 200 ms of the 250 are used up. The 100 at time scale 0 must not count, though they would
    // bring an unscaled clock to 300, and the last 60 make 260.
    Advance(200);
    EXPECT_EQ(runs, 0);
    Loop().SetTimeScale(0);
    Advance(100);
    EXPECT_EQ(runs, 0);
    Loop().SetTimeScale(1);
    Advance(60);
    EXPECT_EQ(runs, 1);
    Advance(500);
    EXPECT_EQ(runs, 1);
}

TEST_F(EngineClassesExtensionsTest, DelayedWithoutWaitOrActionStartsNothing) {
    Platform::Component& host = Host();
    int runs = 0;
    EXPECT_FALSE(EngineClassesExtensions::Delayed(host, [&] { ++runs; }, 0));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(EngineClassesExtensions::Delayed(host, {}, 1));
    EXPECT_FALSE(EngineClassesExtensions::DelayedFrames(host, {}, 1));
    // Neither the immediate run nor the empty actions may leave a routine on the host.
    EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(EngineClassesExtensionsTest, DelayedActionIsDroppedWithItsTarget) {
    Platform::Component& host = Host();
    int runs = 0;
    EngineClassesExtensions::DelayedFrames(host, [&] { ++runs; }, 2);
    // The host goes before the second frame, so the waiting action must never run, even though the
    // frames go on past its due time.
    Platform::Object::Destroy(&host.GetGameObject());
    RunFrames(3);
    EXPECT_EQ(runs, 0);
}
