// The animator's state machine as its behaviours see it: enter, update and exit of states and of
// sub-state machines, float parameters and triggers, and controllers set at run time.
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Animator;
using Platform::AnimatorStateInfo;

/// Writes every call into a shared journal as "<tag>:<call>".
class Recorder : public Platform::StateMachineBehaviour {
public:
    // The journal is held by reference and must outlive the recorder. Recorders of different
    // states share one vector, which puts their calls into a single order that a test can compare
    // as a whole.
    Recorder(std::string tag, std::vector<std::string>& journal) : _tag(std::move(tag)), _journal(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { Note("enter " + state.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override { Note("update " + state.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { Note("exit " + state.name); }
    // The machine callbacks receive only a hash, so it is compared with that of "Sit", the one
    // sub-state machine used here. A wrong hash is written as "?" and makes the journal comparison
    // fail.
    void OnStateMachineEnter(Animator&, int hash) override { Note(hash == Animator::StringToHash("Sit") ? "machine enter Sit" : "machine enter ?"); }
    void OnStateMachineExit(Animator&, int hash) override { Note(hash == Animator::StringToHash("Sit") ? "machine exit Sit" : "machine exit ?"); }

private:
    void Note(const std::string& call) { _journal.push_back(_tag + ":" + call); }
    std::string _tag;
    std::vector<std::string>& _journal;
};

class AnimatorTest : public TestSupport::FrameLoopTest {
protected:
    // Made while the fixture is constructed, before any test body runs. The journal is declared
    // after it, which is fine because recorders are added only inside the tests.
    Animator& animator = Platform::GameObject::Create("Character").AddComponent<Animator>();
    std::vector<std::string> journal;
};

TEST_F(AnimatorTest, BehavioursHearExitBeforeTheNextEnterAndEachUpdateOfTheirState) {
    animator.AddState("Idle", 1.0f);
    animator.AddState("Walk", 2.0f);
    animator.AddStateBehaviour("Idle", std::make_shared<Recorder>("idle", journal));
    animator.AddStateBehaviour("Walk", std::make_shared<Recorder>("walk", journal));
    animator.Play("Idle");
    animator.Advance(0.25f);
    // The journal shows Idle left and Walk entered as soon as the fade begins: the 0.5 s step
    // after it reaches Walk alone, and Idle gets no further update during the 0.1 s of fading.
    animator.CrossFade("Walk", 0.1f);
    animator.Advance(0.5f);
    animator.Advance(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle:enter Idle", "idle:update Idle", "idle:exit Idle", "walk:enter Walk", "walk:update Walk"}))
        << "a step of no time is no update";
}

TEST_F(AnimatorTest, SubStateMachinesAreToldWhenEnteredFromOutsideAndLeftForOutside) {
    animator.AddState("Idle", 1.0f);
    animator.AddState("SitDown", 1.0f, "Sit");
    animator.AddState("Sitting", 1.0f, "Sit");
    // Each recorder is tagged with the name of its state, so the journal also tells which state's
    // behaviour heard a machine call.
    for (const char* state : {"Idle", "SitDown", "Sitting"}) animator.AddStateBehaviour(state, std::make_shared<Recorder>(state, journal));
    animator.Play("Idle");
    animator.Play("SitDown");
    // SitDown and Sitting both belong to Sit, so this change must cause no machine exit or enter.
    animator.Play("Sitting");
    animator.Play("Idle");
    // On the way in, the machine's enter comes before the state's and is heard by the state being
    // entered. On the way out, the state's exit comes before the machine's and is heard by the
    // state being left.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle:enter Idle", "Idle:exit Idle", "SitDown:machine enter Sit", "SitDown:enter SitDown",
                                                 "SitDown:exit SitDown", "Sitting:enter Sitting", "Sitting:exit Sitting",
                                                 "Sitting:machine exit Sit", "Idle:enter Idle"}));
}

TEST_F(AnimatorTest, FloatsAndTriggersAreParametersByNameHash) {
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f) << "never set";
    animator.SetFloat("Speed", 1.5f);
    // Set by name and read by hash, which works only if both overloads reach the same parameter.
    EXPECT_EQ(animator.GetFloat(Animator::StringToHash("Speed")), 1.5f);
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.GetTrigger("Jump"));
    animator.ResetTrigger(Animator::StringToHash("Jump"));
    EXPECT_FALSE(animator.GetTrigger("Jump"));
}

TEST_F(AnimatorTest, AControllerSetAtRunTimeReplacesTheStatesAndEntersItsFirst) {
    animator.AddState("Old", 1.0f);
    animator.AddStateBehaviour("Old", std::make_shared<Recorder>("old", journal));
    // Set before the controller is replaced, to show further down that parameters survive the
    // change of states.
    animator.SetInteger("Pose", 3);
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->name = "Customer";
    // Stand is listed first and is therefore the state entered. Wave has no behaviours, so playing
    // it later adds only the exit of Stand to the journal.
    controller->states = {{"Stand", 2.0f, "", {std::make_shared<Recorder>("stand", journal)}}, {"Wave", 1.0f, "", {}}};
    animator.SetRuntimeAnimatorController(controller);
    EXPECT_EQ(animator.RuntimeAnimatorController(), controller);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Stand"));
    EXPECT_FALSE(animator.HasState("Old"));
    EXPECT_TRUE(animator.GetBehaviours("Old").empty());
    EXPECT_EQ(animator.GetInteger("Pose"), 3) << "parameters stay";
    animator.Play("Wave");
    EXPECT_EQ(journal, (std::vector<std::string>{"stand:enter Stand", "stand:exit Stand"})) << "the old state is dropped, not left";

    // A null controller leaves the animator without states. Asking for the current state still
    // works then and gives an info with an empty name.
    animator.SetRuntimeAnimatorController(nullptr);
    EXPECT_FALSE(animator.HasState("Wave"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).name.empty());
}

}  // namespace
