// Animator triggers: set until a transition consumes them at the next step, and read from a
// scene document with the states' clip events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "support/FrameLoopFixture.h"

namespace {

class AnimatorTriggersTest : public TestSupport::FrameLoopTest {};

TEST_F(AnimatorTriggersTest, ATriggerEntersItsStateAtTheNextStepOnceAndStaysSetWithoutATransition) {
    auto& object = Platform::GameObject::Create("Box");
    auto& animator = object.AddComponent<Platform::Animator>();
    animator.AddState("Idle", 1);
    animator.AddState("Open", 1);
    // Open is added before Idle, and the last part of this test depends on that order.
    animator.AddTriggerTransition("Open", "Open");
    animator.AddTriggerTransition("Idle", "Idle");
    animator.Play("Idle");
    std::vector<std::string> events;
    animator.AddClipEvent("Open", 0.5f, "DoOpenVfx");
    // The lambda writes into events by reference. That vector is declared first, so it is
    // destroyed after the subscription.
    auto subscription = animator.ClipEventRaised().Subscribe([&](const std::string& name) { events.push_back(name); });

    animator.SetTrigger("Open");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "not before the next step";
    // The trigger is consumed at the start of the step and the whole 0.6 s then runs in Open,
    // which passes its event at 0.5 s.
    animator.Advance(0.6f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FALSE(animator.GetTrigger("Open")) << "consumed";
    EXPECT_EQ(events, std::vector<std::string>{"DoOpenVfx"}) << "the step's time is spent in the new state";
    // Open has now run for 1.2 s, more than its length of 1. It still stays current, since the
    // consumed trigger cannot fire again and reaching the end leads nowhere else.
    animator.Advance(0.6f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open")) << "entered once";

    animator.SetTrigger("Unlisted");
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.GetTrigger("Unlisted")) << "no transition consumes it";
    animator.ResetTrigger("Unlisted");
    EXPECT_FALSE(animator.GetTrigger("Unlisted"));

    // Both set: the first transition added wins, the other waits for the next step.
    animator.SetTrigger("Idle");
    // The triggers are set in the reverse order of their transitions, so Open can win only by the
    // order in which the transitions were added, not by being set first.
    animator.SetTrigger("Open");
    animator.Advance(0.01f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    animator.Advance(0.01f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTriggersTest, ADocumentGivesTriggersAndClipEvents) {
    Platform::AnimationSceneTypes::Register();
    const std::string text = R"({"Name": "Box", "Components": [{"Type": "Animator",
        "States": [{"Name": "Idle", "Length": 1}, {"Name": "Open", "Length": 1, "Events": [{"Time": 0.25, "Name": "DoOpenCallback"}]}],
        "Triggers": {"Open": "Open"}}]})";
    // The text is registered under the same path that Instantiate is given below, so the document
    // needs no file on disk.
    Platform::Resources::RegisterText("Anim/Box", text);
    auto& object = Platform::Assets::SceneObjectResources::Instantiate("Anim/Box");
    auto& animator = *object.GetComponent<Platform::Animator>();
    int raised = 0;
    // The comparison counts as 1 or 0, so events with another name leave the sum unchanged.
    auto subscription = animator.ClipEventRaised().Subscribe([&](const std::string& name) { raised += name == "DoOpenCallback"; });
    animator.SetTrigger("Open");
    // The step of 0.3 s first enters Open through the trigger and then passes the event at 0.25 s,
    // so one step is enough for both.
    animator.Advance(0.3f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_EQ(raised, 1);
}

}  // namespace
