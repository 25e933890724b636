/*
 * Drives components through frames and compares the order of their hooks with an expected list.
 * Adding a component to an active object runs Awake and OnEnable at once, while Start waits for
 * the next frame and comes before that frame's updates. Activity of the object and the component's
 * own enabled switch are separate conditions, and the tests vary them one at a time. Recorders
 * write each hook into the shared journal, and a test can attach its own action to a hook to
 * change the scene while a step is running.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace SceneTests {
namespace {

using Platform::GameObject;
using Platform::ObjectRef;
using Strings = std::vector<std::string>;

class Lifecycle : public SceneTest {};

TEST_F(Lifecycle, HooksRunInOrderOverAComponentsLife) {
    GameObject& object = GameObject::Create("A");
    ObjectRef<Recorder> ref = object.AddComponent<Recorder>("a", journal);
    EXPECT_EQ((Strings{"a.Awake", "a.OnEnable"}), Take());

    RunFrames(1);
    EXPECT_EQ((Strings{"a.Start", "a.Update", "a.LateUpdate"}), Take());
    RunFrames(1);
    // Start ran in the first frame and isn't repeated.
    EXPECT_EQ((Strings{"a.Update", "a.LateUpdate"}), Take());

    Platform::Object::Destroy(ref.Get());
    EXPECT_TRUE(Take().empty()) << "destroy only marks";
    // Two different questions: IsAlive turns false with the mark, while Get returns the pointer
    // until the frame has freed the component.
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_NE(nullptr, ref.Get()) << "still in memory until the frame ends";
    RunFrames(1);
    // The marked component gets no Update or LateUpdate in its last frame; the teardown hooks are
    // all it still receives.
    EXPECT_EQ((Strings{"a.OnDisable", "a.OnDestroy"}), Take());
    EXPECT_EQ(nullptr, ref.Get());
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilItBecomesActive) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>("a", journal);
    RunFrames(2);
    EXPECT_TRUE(Take().empty());

    object.SetActive(true);
    EXPECT_EQ((Strings{"a.Awake", "a.OnEnable"}), Take());
    RunFrames(1);
    EXPECT_EQ((Strings{"a.Start", "a.Update", "a.LateUpdate"}), Take());
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNeitherEnabledNorStarted) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>("a", journal);
    // Set before the object was ever active, so Awake is still owed. Activation pays that debt but
    // leaves OnEnable and Start until the component is enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ((Strings{"a.Awake"}), Take());

    recorder.SetEnabled(true);
    EXPECT_EQ((Strings{"a.OnEnable"}), Take());
    RunFrames(1);
    EXPECT_EQ((Strings{"a.Start", "a.Update", "a.LateUpdate"}), Take());
    recorder.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ((Strings{"a.OnDisable"}), Take());
}

TEST_F(Lifecycle, DeactivatingAnAncestorDisablesWithoutRestarting) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>("c", journal);
    RunFrames(1);
    Take();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own switch is unaffected by its parent, which lets it come back when the parent
    // does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ((Strings{"c.OnDisable"}), Take());
    RunFrames(1);
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    RunFrames(1);
    // OnEnable repeats on reactivation, but Start is missing: it belongs to the component's life,
    // not to each activation.
    EXPECT_EQ((Strings{"c.OnEnable", "c.Update", "c.LateUpdate"}), Take());
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>("a", journal);
    object.AddComponent<Counted>();
    Platform::Object::Destroy(&object);
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
    // Skipping OnDestroy doesn't skip the release: the component is still destructed when the
    // frame ends.
    EXPECT_EQ(1, Counted::Destroyed);
}

TEST_F(Lifecycle, AFramesStartsRunBeforeItsUpdatesInWalkOrder) {
    GameObject& first = GameObject::Create("First");
    first.AddComponent<Recorder>("first", journal);
    first.CreateChild("Child").AddComponent<Recorder>("child", journal);
    first.AddComponent<Recorder>("first2", journal);
    GameObject::Create("Second").AddComponent<Recorder>("second", journal);
    Take();

    RunFrames(1);
    // The walk takes an object's own components in the order they were added, then its children,
    // then the next root. That is why first2 precedes child although it was added later. Each step
    // finishes the whole walk before the next step begins.
    EXPECT_EQ((Strings{"first.Start", "first2.Start", "child.Start", "second.Start",
                       "first.Update", "first2.Update", "child.Update", "second.Update",
                       "first.LateUpdate", "first2.LateUpdate", "child.LateUpdate", "second.LateUpdate"}),
              Take());
}

TEST_F(Lifecycle, ComponentAddedDuringAFrameStepStartsNextFrame) {
    GameObject& object = GameObject::Create("A");
    GameObject& other = GameObject::Create("B");
    auto& a = object.AddComponent<Recorder>("a", journal);
    a.On("Update", [&] {
        other.AddComponent<Recorder>("b", journal);
        // Replaces the hook with an empty one so that later frames don't add another b.
        a.On("Update", [] {});
    });
    RunFrames(1);
    Take();  // frame 1 ends with b awake and enabled but not started

    RunFrames(1);
    // In its first full frame b starts before a updates, because the starts form a step of their
    // own.
    EXPECT_EQ((Strings{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}), Take());
}

TEST_F(Lifecycle, AddedDuringUpdateIsAwokenAtOnceButSkipsThatFrame) {
    GameObject& object = GameObject::Create("A");
    auto& a = object.AddComponent<Recorder>("a", journal);
    a.On("Update", [&] {
        GameObject::Create("B").AddComponent<Recorder>("b", journal);
        a.On("Update", [] {});
    });
    Take();
    RunFrames(1);
    // Awake and OnEnable of b run inside a's Update, at the moment of adding. Neither Start nor
    // LateUpdate of b follows in this frame, although the LateUpdate step was still to come.
    EXPECT_EQ((Strings{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}), Take());
}

TEST_F(Lifecycle, HookThatDisablesItselfInAwakeIsNotEnabled) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& a = object.AddComponent<Recorder>("a", journal);
    // The enabled switch is looked at again after Awake, so a component can opt out there and gets
    // neither OnEnable nor Start.
    a.On("Awake", [&] { a.SetEnabled(false); });
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ((Strings{"a.Awake"}), Take());
}

TEST_F(Lifecycle, PauseAndQuitReachActiveEnabledComponentsOnly) {
    GameObject::Create("On").AddComponent<Recorder>("on", journal);
    GameObject::Create("Off").AddComponent<Recorder>("off", journal).SetEnabled(false);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Recorder>("hidden", journal);
    hidden.SetActive(false);
    Take();

    // These notifications go out directly, without a frame being run. The disabled component and
    // the one on an inactive object stay silent.
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    Loop().Quit();
    EXPECT_EQ((Strings{"on.Pause(true)", "on.Pause(false)", "on.Quit"}), Take());
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Platform::ConsoleCapture console;
    GameObject& object = GameObject::Create("A");
    auto& a = object.AddComponent<Recorder>("a", journal);
    a.On("Update", [] { throw Platform::InvalidOperationException("update failed"); });
    GameObject& other = GameObject::Create("B");
    // Inactive while the component is added, so the throwing action is in place before Awake runs.
    other.SetActive(false);
    auto& b = other.AddComponent<Recorder>("b", journal);
    b.On("Awake", [] { throw Platform::InvalidOperationException("awake failed"); });
    other.SetActive(true);
    EXPECT_TRUE(b.IsActiveAndEnabled()) << "a failing Awake still leaves the component attached";
    Take();

    RunFrames(2);
    // The failing Update is called again each frame and logged twice over two frames; Awake isn't
    // retried and is logged once.
    EXPECT_EQ(2u, console.Count("update failed"));
    EXPECT_EQ(1u, console.Count("awake failed"));
    auto entries = Take();
    // One failure ends neither the step for other components nor the later steps for the same
    // component: b still updates and a still gets its LateUpdate.
    EXPECT_EQ(2, std::count(entries.begin(), entries.end(), "b.Update"));
    EXPECT_EQ(2, std::count(entries.begin(), entries.end(), "a.LateUpdate"));
}

}  // namespace
}  // namespace SceneTests
