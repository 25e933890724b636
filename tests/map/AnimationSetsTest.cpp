// The clip sets and pickers over scripted draws: repeats avoided within the draw limits, the home
// index and its log, the state selector's parameter, and lists that cannot be drawn from.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "map/office/CatAnimations.h"
#include "map/office/EmotionalModelAnimations.h"
#include "map/office/LoopAnimations.h"
#include "map/office/ModelAnimations.h"
#include "map/office/RandomAnimationStateSelector.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::EmotionType;
using Game::ModelAnimations;
using Platform::AnimationClip;

/// Draws the scripted values in order (then the lowest value) and counts every draw.
template <class Base>
class Scripted : public Base {
public:
    // Also zeroes the counter, so drawn counts from the latest Script call. What the object under
    // test remembers of its last pick is not touched, and the tests rely on that to carry a pick
    // from one script to the next.
    void Script(std::vector<int> values) {
        _values.assign(values.begin(), values.end());
        drawn = 0;
    }
    mutable int drawn = 0;

protected:
    // The upper bound is ignored, so a script must hold values that fit the list being drawn from.
    // The method is const, which is why the queue and the counter are mutable.
    int DrawIndex(int minInclusive, int /*maxExclusive*/) const override {
        ++drawn;
        if (_values.empty()) return minInclusive;
        const int value = _values.front();
        _values.pop_front();
        return value;
    }

private:
    mutable std::deque<int> _values;
};

// All last one second, which the loop test uses to end a clip with a single Advance(1.0f).
const AnimationClip A{"a", 1.0f}, B{"b", 1.0f}, C{"c", 1.0f};

class AnimationSetsTest : public TestSupport::FrameLoopTest {};

TEST_F(AnimationSetsTest, ClipPicksAvoidTheLastPickAndTheExceptedIndexWithinFiveDraws) {
    auto& set = Platform::GameObject::Create("Model").AddComponent<Scripted<ModelAnimations>>();
    // One clip makes a repeat unavoidable, three leave room to avoid it. The order list stays
    // unset for the check at the end of the test.
    set.SetClips(ModelAnimations::ClipList::Walk, {A});
    set.SetClips(ModelAnimations::ClipList::Idle, {A, B, C});
    struct Case {
        const char* name;
        ModelAnimations::ClipList list;
        std::vector<int> draws;
        bool exceptLast;
        int exceptIndex;
        const char* clip;
        int index;
        int drawn;
    };
    // The cases share one set and run in order, so each starts from the pick before it. In the
    // second, the empty script yields 0 each time, the clip just picked, until the fifth draw is
    // accepted. In the fifth, b was picked last, so 1 and 1 are refused and 2 gives c after three
    // draws. In the last, repeats are allowed but index 0 is excepted, so 1 gives b on the second
    // draw.
    const Case cases[] = {
        {"first pick of one clip", ModelAnimations::ClipList::Walk, {0}, true, -1, "a", 0, 1},
        {"one clip, picked before: the fifth draw stands", ModelAnimations::ClipList::Walk, {}, true, -1, "a", 0, 5},
        {"without exceptLast a repeat is fine", ModelAnimations::ClipList::Walk, {0}, false, -1, "a", 0, 1},
        {"first pick of three", ModelAnimations::ClipList::Idle, {1}, true, -1, "b", 1, 1},
        {"the last pick is redrawn", ModelAnimations::ClipList::Idle, {1, 1, 2}, true, -1, "c", 2, 3},
        {"the excepted index is redrawn", ModelAnimations::ClipList::Idle, {0, 1}, false, 0, "b", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.Script(c.draws);
        const Game::ClipPick pick = c.list == ModelAnimations::ClipList::Walk ? set.GetNextWalkAnimation(c.exceptLast, c.exceptIndex)
                                                                             : set.GetNextIdleAnimation(c.exceptLast, c.exceptIndex);
        ASSERT_NE(pick.clip, nullptr);
        EXPECT_EQ(pick.clip->name, c.clip);
        EXPECT_EQ(pick.index, c.index);
        EXPECT_EQ(set.drawn, c.drawn);
    }
    set.Script({});
    // A list without clips gives a null clip and index -1, and does not draw at all.
    const Game::ClipPick none = set.GetNextOrderAnimation(true, -1);
    EXPECT_EQ(none.clip, nullptr);
    EXPECT_EQ(none.index, -1);
    EXPECT_EQ(set.drawn, 0);
}

TEST_F(AnimationSetsTest, HomeAnimationsAreIndexedAndEachMissingTypeIsLoggedInTypeOrder) {
    Platform::ConsoleCapture log;
    auto& object = Platform::GameObject::Create("Grandma");
    // Kept inactive until the records are set: an index built without them would report every
    // type, not just three.
    object.SetActive(false);
    auto& set = object.AddComponent<ModelAnimations>();
    std::vector<ModelAnimations::HomeAnimation> records;
    for (int type = 0; type < static_cast<int>(ModelAnimations::Home_CustomAnimations::Num); ++type)
        if (type != 1 && type != 8 && type != 17)
            records.push_back({static_cast<ModelAnimations::Home_CustomAnimations>(type), {"home" + std::to_string(type), 1}});
    // The loop has already added a Dance_1 record. For a repeated type the later record wins,
    // without an error or a log line.
    records.push_back({ModelAnimations::Home_CustomAnimations::Dance_1, {"later dance", 1}});
    set.SetHomeCustomAnimations(records);
    object.SetActive(true);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Home Animation 'Dance_2' not found in Grandma",
                                                        "Home Animation 'Mirror' not found in Grandma",
                                                        "Home Animation 'Bath_Idle_2' not found in Grandma"}));
    EXPECT_EQ(set.GetHomeAnimation(ModelAnimations::Home_CustomAnimations::Dance_1).name, "later dance");
    EXPECT_EQ(set.GetHomeAnimation(ModelAnimations::Home_CustomAnimations::Toilet).name, "home9");
    // A missing type is only logged on activation, but asking for it throws.
    EXPECT_THROW(set.GetHomeAnimation(ModelAnimations::Home_CustomAnimations::Mirror), Platform::KeyNotFoundException);
}

TEST_F(AnimationSetsTest, EmotionPicksAvoidTheExceptedEmotionOrIdleWithinFiveDraws) {
    auto& set = Platform::GameObject::Create("Face").AddComponent<Scripted<Game::EmotionalModelAnimations>>();
    set.SetAnimations({{EmotionType::Idle_0, {"idle body", 1}, {"idle eyes", 1}},
                       {EmotionType::Excited, {"excited body", 1}, {"excited eyes", 1}},
                       {EmotionType::Love, {"love body", 1}, {"love eyes", 1}}});
    // Index 0 of the idle list is Idle_0 and index 1 is Excited, which the draws below refer to.
    // The negative list stays empty.
    set.SetEmotions(Game::EmotionalModelAnimations::EmotionList::Idle, {EmotionType::Idle_0, EmotionType::Excited});
    set.SetEmotions(Game::EmotionalModelAnimations::EmotionList::Positive, {EmotionType::Love});
    struct Case {
        const char* name;
        std::vector<int> draws;
        bool exceptLast;
        int exceptIndex;
        const char* body;
        int index;
        int drawn;
    };
    // What is avoided here is an emotion, not the last pick: the first case refuses Idle_0 three
    // times although nothing was picked before. In the second, the fifth 0 stands and the scripted
    // 1 is never reached. In the third, excepting index 1 makes Excited the avoided emotion, so 1
    // is refused and Idle_0 is accepted on the second draw, even with exceptLast set.
    const Case cases[] = {
        {"idle avoided", {0, 0, 0, 1}, true, -1, "excited body", 1, 4},
        {"idle for five draws stands", {0, 0, 0, 0, 0, 1}, true, -1, "idle body", 0, 5},
        {"the excepted index's emotion avoided", {1, 0}, true, 1, "idle body", 0, 2},
        {"without exceptLast one draw", {0, 1}, false, -1, "idle body", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.Script(c.draws);
        const Game::EmotionPick pick = set.GetNextIdleAnimation(c.exceptLast, c.exceptIndex);
        ASSERT_NE(pick.bodyClip, nullptr);
        EXPECT_EQ(pick.bodyClip->name, c.body);
        EXPECT_EQ(pick.index, c.index);
        EXPECT_EQ(set.drawn, c.drawn);
    }
    set.Script({});
    EXPECT_EQ(set.GetNextPositiveAnimation(true, -1).eyesClip->name, "love eyes") << "a single emotion: one draw";
    EXPECT_EQ(set.drawn, 1);
    EXPECT_EQ(set.GetNextNegativeAnimation(true, -1).index, -1) << "an empty list gives none";
    // The idle list has two entries, so 2 is one past its end. -1 stands for no excepted index,
    // and -2 is refused even when exceptLast is false.
    EXPECT_THROW(set.GetNextIdleAnimation(true, 2), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(set.GetNextIdleAnimation(false, -2), Platform::ArgumentOutOfRangeException);

    // Setting two entries for one emotion is accepted; the error comes when the lookup by type is
    // asked for. Home animations differ, as there the later record wins.
    set.SetAnimations({{EmotionType::Sad, {"sad", 1}, {"sad", 1}}, {EmotionType::Sad, {"sad again", 1}, {"sad", 1}}});
    EXPECT_THROW(set.AnimationsByType(), Platform::DuplicateKeyException);
}

TEST_F(AnimationSetsTest, CatPicksAvoidTheLastClipOfTheirList) {
    auto& cat = Platform::GameObject::Create("Cat").AddComponent<Scripted<Game::CatAnimations>>();
    cat.SetClips(A, {A, B});
    // The first pick takes one draw, 0 for a. The second refuses 0 twice and takes 1 for b, which
    // makes four draws in all, as the counter is not reset between them.
    cat.Script({0, 0, 0, 1});
    EXPECT_EQ(cat.GetRandomAnimation(cat.Idle(), true)->name, "a");
    EXPECT_EQ(cat.GetRandomAnimation(cat.Idle(), true)->name, "b");
    EXPECT_EQ(cat.drawn, 4);
    EXPECT_EQ(cat.GetRandomAnimation({}, true), nullptr);
}

TEST_F(AnimationSetsTest, StateSelectorSetsItsParameterOnEachEntryAvoidingRepeatsWithinFourDraws) {
    auto& animator = Platform::GameObject::Create("Customer").AddComponent<Platform::Animator>();
    animator.AddState("Idle", 1.0f);
    auto selector = std::make_shared<Scripted<Game::RandomAnimationStateSelector>>();
    selector->ValueParameterName = "IdleVariant";
    // Both bounds are inclusive, so 3 to 3 is a range of one value. The first entry accepts it at
    // once; the second can only repeat it and gives in at the fourth draw.
    selector->MinValue = 3;
    selector->MaxValue = 3;
    animator.AddStateBehaviour("Idle", selector);
    EXPECT_EQ(selector->ValueParamHash(), Platform::Animator::StringToHash("IdleVariant"));
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("IdleVariant"), 3);
    EXPECT_EQ(selector->drawn, 1);
    selector->Script({});
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("IdleVariant"), 3) << "Min = Max: the fourth draw stands";
    EXPECT_EQ(selector->drawn, 4);

    selector->MinValue = 1;
    selector->MaxValue = 4;
    // The last value was 3, so the scripted 3 is refused and 2 is set.
    selector->Script({3, 2});
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("IdleVariant"), 2);
    selector->AvoidSimilarAnimationInARow = false;
    // With avoidance off, the 2 that was just set is taken again on the first draw.
    selector->Script({2});
    animator.Play("Idle");
    EXPECT_EQ(selector->drawn, 1);

    Platform::ConsoleCapture log;
    selector->MinValue = 1;
    selector->MaxValue = -1;  // the defaults: an empty range
    selector->Script({});
    // A value the selector did not set shows that an empty range leaves the parameter alone: 7
    // stays, nothing is drawn, and one message is logged.
    animator.SetInteger("IdleVariant", 7);
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("IdleVariant"), 7);
    EXPECT_EQ(selector->drawn, 0);
    EXPECT_EQ(log.Count("is empty"), 1u);
    // The static form does not use the script, so these calls leave it no choice: 5 to 5 holds one
    // value, and the empty range 2 to 1 gives back the third argument, 9.
    EXPECT_EQ(Game::RandomAnimationStateSelector::GetRandomIndex(5, 5, 5, true), 5);
    EXPECT_EQ(Game::RandomAnimationStateSelector::GetRandomIndex(2, 1, 9, true), 9);
}

TEST_F(AnimationSetsTest, LoopAnimationsPlaysAnotherClipEachTimeOneEnds) {
    auto& object = Platform::GameObject::Create("Idler");
    object.SetActive(false);
    auto& player = object.AddComponent<Platform::AnimationPlayer>();
    auto& loop = object.AddComponent<Scripted<Game::LoopAnimations>>();
    loop.SetClips({A, B});
    // Activation draws 0 and plays a. When a ends, 0 is refused and 1 plays b; when b ends, 1 is
    // refused and 0 plays a again. That is 1 + 2 + 2 = 5 draws.
    loop.Script({0, 0, 1, 1, 0});
    object.SetActive(true);
    std::vector<std::string> played{player.CurrentState()->Clip().name};
    for (int i = 0; i < 2; ++i) {
        player.Advance(1.0f);
        played.push_back(player.CurrentState()->Clip().name);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(loop.drawn, 5);
    loop.SetEnabled(false);
    player.Advance(1.0f);
    EXPECT_EQ(loop.drawn, 5) << "a disabled loop plays nothing more";

    Platform::ConsoleCapture log;
    auto& empty = Platform::GameObject::Create("Empty");
    empty.AddComponent<Platform::AnimationPlayer>();
    // This object is active from the start, so the loop finds no clips as soon as it is added and
    // logs that once, without a frame being run.
    empty.AddComponent<Game::LoopAnimations>();
    EXPECT_EQ(log.Count("no clips"), 1u);
}

}  // namespace
