// The fixed-speed clip player with its end events, and the animator's parameters, enabled switch
// and state behaviours.
#include "platform/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Console.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::AnimationClip;
using Platform::AnimationPlayer;

// The names are also the keys by which GetState finds a clip's state. The lengths, 1 and 2
// seconds, underlie the time sums in the player tests below.
const AnimationClip Wave{"wave", 1.0f};
const AnimationClip Sit{"sit", 2.0f};

class AnimationPlayerTest : public TestSupport::FrameLoopTest {
protected:
    // Being a member initializer, this runs after the base class's constructor but before SetUp,
    // so creating the object may not depend on anything that SetUp prepares.
    AnimationPlayer& _player = Platform::GameObject::Create("Character").AddComponent<AnimationPlayer>();
};

TEST_F(AnimationPlayerTest, TheCurrentStatesEventFiresEachTimeItsPlayEnds) {
    int ended = 0;
    auto& state = _player.Play(Wave, 0.25f);
    EXPECT_FLOAT_EQ(state.Length(), 1.0f);
    // End actions are added after Play, on the state it returns, because Play empties the list.
    state.AddEndAction([&] { ++ended; });
    _player.Advance(0.5f);
    EXPECT_EQ(ended, 0);
    // The two halves add up to exactly the clip's length, and reaching the length is enough to end
    // the play.
    _player.Advance(0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(state.HasEnded());
    _player.Advance(3.0f);
    EXPECT_EQ(ended, 1) << "an ended state stays ended until played again";
}

TEST_F(AnimationPlayerTest, APlayEmptiesTheEventAndRestartsUnlessCurrentAndUnended) {
    int first = 0, second = 0;
    auto& state = _player.Play(Wave, 0.25f);
    state.AddEndAction([&] { ++first; });
    _player.Advance(0.6f);
    // Playing the current, unended clip again keeps its time but drops its end actions. A caller
    // that still wants its action run has to add it again after every Play.
    auto& again = _player.Play(Wave, 0.25f);
    EXPECT_EQ(&again, &state);
    EXPECT_FLOAT_EQ(state.Time(), 0.6f) << "current and unended: it plays on";
    EXPECT_EQ(state.EndActionCount(), 0u);
    again.AddEndAction([&] { ++second; });
    // 0.6 + 0.4 reaches the 1 s end. Only the action added after the second Play is left to run.
    _player.Advance(0.4f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    _player.Play(Wave, 0.25f);
    EXPECT_FLOAT_EQ(state.Time(), 0.0f) << "ended: it restarts";
    EXPECT_FALSE(state.HasEnded());
}

TEST_F(AnimationPlayerTest, OnlyTheCurrentStatesEventFires) {
    int waved = 0, sat = 0;
    _player.Play(Wave, 0.25f).AddEndAction([&] { ++waved; });
    _player.Advance(0.5f);
    _player.Play(Sit, 0.25f).AddEndAction([&] { ++sat; });
    // The wave had reached 0.5 s when the sit replaced it, so its 1 s would be over by now. The
    // sit is only half-way through its 2 s.
    _player.Advance(1.0f);
    EXPECT_EQ(waved, 0) << "the wave is no longer current when its time would end";
    _player.Advance(1.0f);
    EXPECT_EQ(sat, 1);
}

TEST_F(AnimationPlayerTest, WeightsFadeAtAFixedSpeedAndAnActionMayPlayTheNextClip) {
    // A fade of 0 gives the wave its full weight at once, so the next fade starts from a known
    // state.
    _player.Play(Wave, 0.0f);
    _player.Play(Sit, 0.5f);
    // 0.25 s of a 0.5 s fade moves both weights half-way, one up and the other down.
    _player.Advance(0.25f);
    EXPECT_FLOAT_EQ(_player.GetState("sit")->Weight(), 0.5f);
    EXPECT_FLOAT_EQ(_player.GetState("wave")->Weight(), 0.5f);
    int loops = 0;
    // The action adds itself again on every run because the Play inside it empties the list;
    // without that the count would stop at 1. It is a named std::function so that the lambda can
    // refer to itself, and it must outlive the advances below.
    std::function<void()> loop = [&] {
        ++loops;
        _player.Play(Sit, 0.5f).AddEndAction(loop);
    };
    // The sit stands at 0.25 s, is current and has not ended, so this Play does not rewind it. The
    // 2 s that follow carry it past its end once.
    _player.Play(Sit, 0.5f).AddEndAction(loop);
    _player.Advance(2.0f);  // the sit ends; the action plays it again from 0
    _player.Advance(1.0f);
    EXPECT_EQ(loops, 1);
    _player.Advance(1.0f);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(_player.CurrentState(), _player.GetState("sit"));
}

// Writes each entry into a list owned by the test, in the form state@layer=Variant, such as
// "Dance@0=3". The list pointer is used unchecked, so it must be set before the behaviour's state
// is entered.
struct EnterRecord final : Platform::StateMachineBehaviour {
    std::vector<std::string>* entered = nullptr;
    int awoken = 0;
    void Awake(Platform::Animator&) override { ++awoken; }
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state, int layer) override {
        // The parameter is read at the moment of entry, which shows that a behaviour sees values
        // set before the state was played.
        entered->push_back(state.name + "@" + std::to_string(layer) + "=" + std::to_string(animator.GetInteger("Variant")));
    }
};

TEST_F(AnimationPlayerTest, AnimatorRunsStateBehavioursOnEntryAndKeepsIntegersByHash) {
    auto& animator = Platform::GameObject::Create("Customer").AddComponent<Platform::Animator>();
    animator.AddState("Idle", 1.0f);
    animator.AddState("Dance", 2.0f);
    std::vector<std::string> entered;
    auto behaviour = std::make_shared<EnterRecord>();
    behaviour->entered = &entered;
    animator.AddStateBehaviour("Dance", behaviour);
    // Awake runs when the behaviour is added, before any state has been played.
    EXPECT_EQ(behaviour->awoken, 1);
    // An integer that was never set reads as 0.
    EXPECT_EQ(animator.GetInteger("Variant"), 0);
    animator.SetInteger(Platform::Animator::StringToHash("Variant"), 3);
    EXPECT_EQ(animator.GetInteger("Variant"), 3) << "a name and its hash are one parameter";
    EXPECT_NE(Platform::Animator::StringToHash("Variant"), Platform::Animator::StringToHash("variant"));
    animator.Play("Idle");
    animator.CrossFade("Dance", 0.2f);
    // Playing the state that was just cross-faded to enters it again, hence two equal records.
    // Idle has no behaviour and leaves none.
    animator.Play("Dance");
    EXPECT_EQ(entered, (std::vector<std::string>{"Dance@0=3", "Dance@0=3"}));
    EXPECT_EQ(animator.GetBehaviours("Dance").size(), 1u);
}

TEST_F(AnimationPlayerTest, AnimatorBoolsAreOneParameterByNameOrHashAndDisablingHoldsTheState) {
    auto& animator = Platform::GameObject::Create("GiftBox").AddComponent<Platform::Animator>();
    animator.AddState("Closed", 1.0f);
    const int opening = Platform::Animator::StringToHash("IsOpening");
    EXPECT_FALSE(animator.GetBool(opening));
    animator.SetBool(opening, true);
    EXPECT_TRUE(animator.GetBool("IsOpening")) << "a name and its hash are one parameter";
    animator.SetBool("IsOpening", false);
    EXPECT_FALSE(animator.GetBool(opening));
    EXPECT_FALSE(animator.GetBool("IsOpened"));

    animator.Play("Closed");
    Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(250));
    // The clip lasts 1 s, so normalized time equals seconds here and a 250 ms frame is worth 0.25.
    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(before, 0.0f);
    animator.SetEnabled(false);
    // Three frames would add 0.75 if the disabled animator still moved.
    for (int frame = 0; frame < 3; ++frame) Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(250));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "a disabled animator holds its time";
    animator.SetEnabled(true);
    Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(250));
    // Only the one frame after enabling counts. The time spent disabled is not caught up.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.25f) << "and resumes from it";
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Closed");
}

TEST_F(AnimationPlayerTest, AnimatorClipEventsFireOnceWhenTheStatesTimeReachesThem) {
    auto& animator = Platform::GameObject::Create("GiftBox").AddComponent<Platform::Animator>();
    animator.AddState("Closed", 1.0f);
    animator.AddState("Opening", 1.0f);
    animator.AddClipEvent("Opening", 0.0f, "started");
    animator.AddClipEvent("Opening", 0.5f, "opened");
    std::vector<std::string> raised;
    auto subscription = animator.ClipEventRaised().Subscribe([&](const std::string& name) { raised.push_back(name); });
    animator.Play("Closed");
    animator.Advance(1.0f);
    EXPECT_TRUE(raised.empty()) << "another state's events";
    animator.Play("Opening");
    // Play itself raises an event at time 0, with no Advance needed.
    EXPECT_EQ(std::vector<std::string>{"started"}, raised) << "a time of 0 on entering";
    animator.Advance(0.4f);
    EXPECT_EQ(1u, raised.size());
    // 0.4 + 0.1 reaches the event's 0.5 exactly, which is enough to raise it. The next advance
    // goes on to 1.0 and must not raise it again.
    animator.Advance(0.1f);
    animator.Advance(0.5f);
    EXPECT_EQ((std::vector<std::string>{"started", "opened"}), raised) << "once, when its time is reached";
    animator.CrossFade("Opening", 0.1f);
    // A single long step jumps over both the 0.5 mark and the clip's end, and the event is still
    // raised just once. With the one raised at time 0, this run adds two to the earlier two.
    animator.Advance(2.0f);
    EXPECT_EQ(4u, raised.size()) << "again for each run of the state";
}

}  // namespace

TEST_F(AnimationPlayerTest, AnimatorPlaysClipStatesFromAGivenNormalizedTimeOnLayerZeroOrAll) {
    auto& animator = Platform::GameObject::Create("Box").AddComponent<Platform::Animator>();
    animator.AddClip({"box_open", 0.5f, Platform::WrapMode::Once});
    animator.AddClip({"box_instant", 0.0f, Platform::WrapMode::Once});
    EXPECT_TRUE(animator.HasState("box_open")) << "a clip's state carries its name";

    struct Case {
        const char* state;
        int layer;
        float normalizedTime;
        const char* expectState;
        float expectTime;
    };
    // The rows share one animator and run in order. The third and fourth expect 1.0 because they
    // must leave the second row's result untouched, so moving a row changes what its neighbours
    // should expect.
    const Case cases[] = {
        {"box_open", -1, 0.5f, "box_open", 0.5f},  // every layer, half-way in
        {"box_open", 0, 1.0f, "box_open", 1.0f},   // layer 0 at its end: not yet over (not above 1)
        {"box_open", 2, 0.0f, "box_open", 1.0f},   // another layer: nothing changes
        {"nothing", -1, 0.0f, "box_open", 1.0f},   // unknown state: ignored
        {"box_instant", -1, 0.0f, "box_instant", 1.0f},
    };
    for (const auto& c : cases) {
        // Layer -1 stands for every layer, so layer 0, the one read back below, is included.
        animator.Play(c.state, c.layer, c.normalizedTime);
        const auto info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.name, c.expectState) << c.state << " on layer " << c.layer;
        EXPECT_FLOAT_EQ(info.normalizedTime, c.expectTime) << c.state << " on layer " << c.layer;
    }
    animator.Advance(0.01f);
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "a clip of length 0 is over after any time";
    animator.Play("box_open", 0, 1.0f);
    // 0.01 s of a 0.5 s clip adds 0.02, giving 1.02. A clip counts as over only above 1, so time
    // must be able to run past the end even with WrapMode::Once.
    animator.Advance(0.01f);
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "a clip replayed at its end is over a step later";
}

TEST_F(AnimationPlayerTest, AMissingNamedClipIsLoggedOnceAndStandsForAClipOfLengthZero) {
    Platform::AnimationSceneTypes::Register();
    Platform::SceneResources::Register("AnimationClip", "box_open",
                                       std::make_shared<AnimationClip>(AnimationClip{"box_open", 0.75f, Platform::WrapMode::Once}));
    // The capture has to exist before the first lookup of the missing clip, since that is when the
    // error is logged.
    Platform::ConsoleCapture capture;
    const auto find = [](const std::string& name) {
        return std::static_pointer_cast<AnimationClip>(Platform::SceneResources::Find("AnimationClip", name));
    };
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(find("box_open"));
    EXPECT_FLOAT_EQ(find("box_open")->length, 0.75f);
    const auto missing = find("box_wiggle");
    ASSERT_TRUE(missing) << "a missing clip still reads as one";
    EXPECT_EQ(missing->name, "box_wiggle");
    EXPECT_FLOAT_EQ(missing->length, 0.0f);
    EXPECT_EQ(find("box_wiggle"), missing);
    std::size_t errors = 0;
    // Counts only errors that name the missing clip, so other console output cannot upset the
    // result.
    for (const auto& entry : capture.Entries())
        if (entry.Type == Platform::LogType::Error && entry.Message.find("box_wiggle") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1u) << "logged once";

    auto& animator = Platform::GameObject::Create("Box").AddComponent<Platform::Animator>();
    animator.AddClip(*missing);
    animator.Play("box_wiggle");
    // Any step takes a clip of length 0 above 1, so code that waits for a clip to be over goes on
    // even if the clip is missing.
    animator.Advance(0.02f);
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "nothing waits on it";
}
