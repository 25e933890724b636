// The element state toolkit: immediate and animated switches of a single state and of a set of
// states, with recording states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/DynamicElements.h"

namespace {

using namespace Wendax::UI;
namespace Tw = Platform::Tweening;

// Keys are bit flags so that one value can name a set of states. The zero key counts as contained
// in a set whatever its bits, which the Base state below relies on.
enum class Look : int { None = 0, Default = 1, Selected = 2, New = 4 };

/// Records what it is told; animates over 0.3 s (a scale tween) unless told not to.
class RecordingState : public ConfigurableDynamicElementStateBase<Look, int> {
public:
    void ShowImmediate() override {
        log->push_back("show " + name);
        DynamicElementStateBase::ShowImmediate();
    }
    void HideImmediate() override {
        log->push_back("hide " + name);
        DynamicElementStateBase::HideImmediate();
    }
    // Returning false leaves the tween untouched and logs nothing, which is how a state says it
    // does not animate.
    bool TryShow(Tw::Tween& tween) override {
        if (!animates) return false;
        log->push_back("animate show " + name);
        tween = SimpleShowTween(*this);
        return true;
    }
    bool TryHide(Tw::Tween& tween) override {
        if (!animates) return false;
        log->push_back("animate hide " + name);
        tween = SimpleHideTween(*this);
        return true;
    }
    void Initialize(int config) override { log->push_back(name + " " + std::to_string(config)); }

    std::string name;
    bool animates = true;
    // Points into the fixture, and the methods above use it without a null test, so it has to be
    // set before the element tells the state anything.
    std::vector<std::string>* log = nullptr;
};

class CombinedElement : public ConfigurableDynamicCombinedStatesElement<Look, int> {
public:
    using DynamicCombinedStatesElement::GetState;
};

class SingleElement : public NonConfigurableDynamicSingleStateElement<Look> {
public:
    using DynamicSingleStateElement::GetState;
};

Look operator|(Look a, Look b) { return static_cast<Look>(static_cast<int>(a) | static_cast<int>(b)); }

class ElementStatesTest : public TestSupport::FrameLoopTest {
protected:
    // Builds an element whose states sit on child objects, registered in the order of the list.
    // That order fixes the order of log entries and of lookups by key, and it gives the index
    // Shown takes. The parameter hides the member of the same name, hence the explicit this.
    template <class Element>
    Element& Make(std::vector<std::pair<const char*, Look>> states) {
        auto& root = Platform::GameObject::Create("Element");
        auto& element = root.AddComponent<Element>();
        for (const auto& [name, key] : states) {
            auto& state = root.CreateChild(name).AddComponent<RecordingState>();
            state.name = name;
            state._stateType = key;
            state.log = &log;
            element._states.emplace_back(&state);
            this->states.push_back(&state);
        }
        return element;
    }
    bool Shown(int index) const { return states[static_cast<std::size_t>(index)]->GetGameObject().ActiveSelf(); }

    std::vector<std::string> log;
    std::vector<RecordingState*> states;
};

TEST_F(ElementStatesTest, AnAnimatedSwitchHidesTheLeavingStatesTogetherBeforeTheEnteringOnesShow) {
    auto& element = Make<CombinedElement>({{"Default", Look::Default}, {"Selected", Look::Selected}, {"New", Look::New}});
    std::vector<Look> reported;
    auto subscription = element.StateChanged().Subscribe([&](Look set) {
        EXPECT_EQ(element.ActiveStates(), set) << "held before the handlers run";
        reported.push_back(set);
    });
    element.SetStates(Look::Default, true);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    log.clear();

    Tw::Tween tween;
    ASSERT_TRUE(element.TrySetStatesAnimated(Look::Default | Look::New, tween));
    EXPECT_EQ(log, (std::vector<std::string>{"animate show New"})) << "only the entering state";
    // A short step is enough for the entering object to be active; the 400 ms that follow let its
    // 0.3 s tween run out before the next switch.
    Advance(10);
    EXPECT_TRUE(Shown(2));
    Advance(400);
    log.clear();

    ASSERT_TRUE(element.TrySetStatesAnimated(Look::Selected, tween));
    // Both halves of the switch are requested at once, so Selected is logged here although its
    // show plays after the hides. The log gives the order of requests, not of playback.
    EXPECT_EQ(log, (std::vector<std::string>{"animate hide Default", "animate hide New", "animate show Selected"}));
    RunFrames(1);
    // Half of the 0.3 s hide. The 200 ms after it pass the end at 350, and 10 more let the show
    // start; hides played one after the other would need 600 and leave New visible.
    Advance(150);
    EXPECT_TRUE(Shown(0) && Shown(2)) << "both still hiding";
    EXPECT_FALSE(Shown(1)) << "Selected waits for them";
    Advance(200);
    Advance(10);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(2)) << "both hid together";
    EXPECT_TRUE(Shown(1)) << "then Selected shows";
    EXPECT_EQ(reported, (std::vector<Look>{Look::Default, Look::Default | Look::New, Look::Selected}));

    Tw::Tween none;
    EXPECT_FALSE(element.TrySetStatesAnimated(Look::Selected, none)) << "the current set";
    element.SetStates(Look::Selected, true);
    EXPECT_EQ(reported.size(), 3u) << "no event for the current set";
}

TEST_F(ElementStatesTest, ImmediateSwitchesTouchOnlyWhatChangesUnlessAllAreUpdated) {
    auto& element = Make<CombinedElement>({{"Base", Look::None}, {"Default", Look::Default}, {"New", Look::New}});
    element.ApplyConfig(7);
    EXPECT_EQ(log, (std::vector<std::string>{"Base 7", "Default 7", "New 7"}));
    element.SetStates(Look::Default, true);
    log.clear();
    // Default is in the old and the new set, so New alone is told. With true, as in the next
    // switch, the whole list is hidden first and then the members of the set are shown, Base among
    // them.
    element.SetStates(Look::Default | Look::New, false);
    EXPECT_EQ(log, (std::vector<std::string>{"show New"})) << "the zero key is in both sets: untouched";
    log.clear();
    element.SetStates(Look::New, true);
    EXPECT_EQ(log, (std::vector<std::string>{"hide Base", "hide Default", "hide New", "show Base", "show New"}));
    // Base matches before Default does, because its zero key is in the requested set and it was
    // registered first.
    EXPECT_EQ(element.GetState(Look::Default | Look::New), states[0]) << "the first state in order that is in the set";

    for (auto* state : states) state->animates = false;
    Tw::Tween tween;
    EXPECT_TRUE(element.TrySetStatesAnimated(Look::Default, tween)) << "nothing animates, the set changes all the same";
    EXPECT_EQ(element.ActiveStates(), Look::Default);
}

TEST_F(ElementStatesTest, TheSingleStateElementKeepsOneStateAndRefusesAnUnknownKey) {
    auto& element = Make<SingleElement>({{"Default", Look::Default}, {"Selected", Look::Selected}});
    element.SetState(Look::Default);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    element.SetState(Look::New);
    EXPECT_TRUE(Shown(0)) << "no state carries the key: the active one shows again";
    EXPECT_EQ(element.ActiveState(), states[0]);

    Tw::Tween tween;
    EXPECT_FALSE(element.TrySetStateAnimated(Look::Default, tween)) << "already active";
    EXPECT_FALSE(element.TrySetStateAnimated(Look::New, tween)) << "no state of that key";
    EXPECT_EQ(element.ActiveState(), states[0]) << "nothing changed";
    log.clear();
    ASSERT_TRUE(element.TrySetStateAnimated(Look::Selected, tween));
    EXPECT_EQ(log, (std::vector<std::string>{"animate hide Default", "animate show Selected"}));
    // The active state changes when the tween is made, without waiting for it to play.
    EXPECT_EQ(element.ActiveState(), states[1]);

    states[0]->_affectStateObjectActivity = false;
    // The switch above has not been played, so the object is put into a known active state before
    // the hide is tried.
    states[0]->GetGameObject().SetActive(true);
    // The qualified call goes past the recording override straight to the base method under test.
    states[0]->DynamicElementStateBase::HideImmediate();
    EXPECT_TRUE(Shown(0)) << "a state that leaves its object alone";
}

TEST_F(ElementStatesTest, DestroyingTheElementStopsTheSwitchItsCallerTagged) {
    auto& element = Make<CombinedElement>({{"Default", Look::Default}, {"New", Look::New}});
    element.SetStates(Look::Default, true);
    Tw::Tween tween;
    ASSERT_TRUE(element.TrySetStatesAnimated(Look::New, tween));
    // The caller sets this tag; it ties the tween to the element whose destruction must stop it.
    tween.SetId(&element);
    bool completed = false;
    tween.OnComplete([&] { completed = true; });
    Platform::Object::Destroy(&element.GetGameObject());
    RunFrames(1);
    // Longer than the hide and the show together, 0.6 s, so a missing completion means the tween
    // was stopped, not that it is still running.
    Advance(1000);
    EXPECT_FALSE(completed);
}

}  // namespace
