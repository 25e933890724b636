// The show and hide animations of popups: start looks, defaults, interruption and the stagger of
// a sequence, on exact engine ticks of unscaled time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/UIBaseAnimatedElement.h"

namespace {

using Platform::Vector3;
using namespace Wendax::UI;

// Ticks the tween engine directly, so the frame loop runs only where an object has to be
// destroyed. Most end states are checked a tick or more after the expected end.
class AnimatedElementTest : public TestSupport::FrameLoopTest {
protected:
    /// Unscaled seconds; the game's time scale stands at 0 to show it is not used.
    static void Tick(double seconds) { Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(seconds)); }
    // The small margin keeps rounding in the summed steps from adding a tick: 0.5 s in steps of
    // 0.01 stays at 50 ticks even if the fiftieth sum lands a hair below 0.5.
    static void TickFor(double seconds, double step = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += step) Tick(step);
    }

    // Alpha and scale are set before the element is added, because a later Prepare takes them as
    // the look to return to. Every call makes an object of its own.
    UICanvasGroupAnimatedElement& MakeCanvasElement(float alpha = 1, Vector3 scale = Vector3::one) {
        auto& object = Platform::GameObject::Create("Popup");
        object.GetTransform().SetLocalScale(scale);
        auto& group = object.AddComponent<Platform::CanvasGroup>();
        group.SetAlpha(alpha);
        auto& element = object.AddComponent<UICanvasGroupAnimatedElement>();
        element.SetCanvasGroup(&group);
        return element;
    }
    static float Alpha(const Platform::Component& c) { return c.GetComponent<Platform::CanvasGroup>()->Alpha(); }
    static float Scale(const Platform::Component& c) { return c.GetTransform().LocalScale().x; }
};

TEST_F(AnimatedElementTest, CanvasElementFadesAndScalesTogetherBackToWhatPrepareFound) {
    // Neither value is 1, so an animation that ended at full alpha and unit scale instead of the
    // recorded look would fail here.
    auto& element = MakeCanvasElement(0.8f, {2, 2, 2});
    element.Prepare();
    EXPECT_EQ(Alpha(element), 0);
    EXPECT_EQ(Scale(element), 0);
    int calls = 0;
    element.AnimateIn(0.5f, [&] { ++calls; });
    TickFor(0.5);
    EXPECT_EQ(Alpha(element), 0) << "waits out the delay";
    TickFor(0.1);
    EXPECT_GT(Alpha(element), 0);
    EXPECT_GT(Scale(element), 0) << "fade and scale run together";
    // This makes 71 ticks: 0.5 s of delay, about 0.2 s of animation and a tick to spare.
    TickFor(0.11);
    EXPECT_FLOAT_EQ(Alpha(element), 0.8f);
    EXPECT_FLOAT_EQ(Scale(element), 2);
    EXPECT_EQ(calls, 1);

    element.Prepare();  // shown again: records nothing new
    element.AnimateIn(0, [&] { ++calls; });
    TickFor(0.25);
    EXPECT_FLOAT_EQ(Alpha(element), 0.8f) << "the defaults of the first Prepare stay";
    EXPECT_FLOAT_EQ(Scale(element), 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimatedElementTest, AnElementAlreadyInItsStartLookOnlyWaitsAndCallsBack) {
    // Prepare finds the popup already transparent and at scale 0, so there is nothing to animate.
    // The callback comes once the 0.3 s delay is over, between 0.29 and 0.32 s, without an
    // animation's 0.2 s on top.
    auto& element = MakeCanvasElement(0, Vector3::zero);
    element.Prepare();
    int calls = 0;
    element.AnimateIn(0.3f, [&] { ++calls; });
    TickFor(0.29);
    EXPECT_EQ(calls, 0);
    TickFor(0.03);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Alpha(element), 0);
    EXPECT_EQ(Scale(element), 0);
}

TEST_F(AnimatedElementTest, AnimateOutInterruptsInWithoutItsCallback) {
    auto& element = MakeCanvasElement();
    element.Prepare();
    std::vector<std::string> calls;
    element.AnimateIn(0, [&] { calls.push_back("in"); });
    TickFor(0.1);
    const float alpha = Alpha(element);
    ASSERT_GT(alpha, 0);
    ASSERT_LT(alpha, 1);
    element.AnimateOut(0, [&] { calls.push_back("out"); });
    Tick(0.001);
    EXPECT_LE(Alpha(element), alpha) << "out starts from where in stopped";
    TickFor(0.3);
    // Enough time has passed for both animations to end, so the callback of the interrupted one is
    // dropped, not just late.
    EXPECT_EQ(calls, std::vector<std::string>{"out"});
    EXPECT_EQ(Alpha(element), 0);
    EXPECT_NEAR(Scale(element), 0, 1e-5);
}

TEST_F(AnimatedElementTest, DisabledDirectionsSwallowTheCallAndItsCallback) {
    auto& element = MakeCanvasElement();
    element.Prepare();
    // Prepare has already put the element in its start look, so with this direction off it stays
    // invisible. Nothing that has to happen may hang on the callback.
    element.SetInAnimationEnable(false);
    int calls = 0;
    element.AnimateIn(0, [&] { ++calls; });
    TickFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Alpha(element), 0);
}

TEST_F(AnimatedElementTest, GraphicElementKeepsItsColourAndFadesOnlyAlpha) {
    auto& object = Platform::GameObject::Create("Icon");
    auto& image = object.AddComponent<Platform::Image>();
    image.SetColor({1, 0.5f, 0.25f, 0.9f});
    auto& element = object.AddComponent<UIGraphicAnimatedElement>();
    element.SetView(&image);
    element.Prepare();
    // The colour channels all differ, so a mix-up or a reset of any of them would show.
    EXPECT_EQ(image.GetColor(), Platform::Color(1, 0.5f, 0.25f, 0));
    int calls = 0;
    element.AnimateIn(0.2f, [&] { ++calls; });
    TickFor(0.2);
    EXPECT_EQ(image.GetColor().a, 0) << "a leading pause";
    TickFor(0.21);
    EXPECT_EQ(image.GetColor(), Platform::Color(1, 0.5f, 0.25f, 0.9f));
    EXPECT_FLOAT_EQ(Scale(element), 1);
    EXPECT_EQ(calls, 1);
    element.AnimateOut(0, [&] { ++calls; });
    TickFor(0.21);
    EXPECT_EQ(image.GetColor(), Platform::Color(1, 0.5f, 0.25f, 0));
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimatedElementTest, TransformElementWithoutADefaultScaleCallsBackWithoutGrowing) {
    auto& object = Platform::GameObject::Create("Panel");
    // Prepare finds scale 0 as the look to return to, so there is nothing to grow to; the callback
    // still comes, and a caller chained on it goes on.
    object.GetTransform().SetLocalScale(Vector3::zero);
    auto& element = object.AddComponent<UITransformAnimatedElement>();
    element.Prepare();
    int calls = 0;
    element.AnimateIn(0, [&] { ++calls; });
    TickFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Scale(element), 0);
}

TEST_F(AnimatedElementTest, SequenceStaggersInForwardAndOutInReverse) {
    auto& root = Platform::GameObject::Create("Sequence");
    auto& sequence = root.AddComponent<UIAnimatedElementsSequence>();
    std::vector<UICanvasGroupAnimatedElement*> elements;
    for (int i = 0; i < 3; ++i) {
        elements.push_back(&MakeCanvasElement());
        sequence.AddElements(elements.back());
    }
    sequence.Prepare();
    int calls = 0;
    // Which elements have started moving after each 0.1 s, given their start times.
    auto started = [&](bool in) {
        std::vector<bool> moving;
        // On the way in an element has started once its alpha leaves 0, on the way out once it
        // leaves 1, so the way out has to begin with all of them fully shown.
        for (auto* e : elements) moving.push_back(in ? Alpha(*e) > 0 : Alpha(*e) < 1);
        return moving;
    };
    struct Step {
        double at;
        std::vector<bool> moving;
    };
    auto play = [&](bool in, const std::vector<Step>& steps) {
        double now = 0;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.at);
            // Step times count from the start of play, so just the difference is ticked: 0.05,
            // 0.25 and 0.45 become 0.05 and then 0.2 twice.
            TickFor(step.at - now);
            now = step.at;
            EXPECT_EQ(started(in), step.moving);
        }
    };
    sequence.AnimateIn(0, [&] { ++calls; });
    // The samples fall between starts about 0.2 s apart. The third element starts near 0.4 s and
    // ends near 0.6 s, after the last sample at 0.45 and before the 0.65 s reached next.
    play(true, {{0.05, {true, false, false}}, {0.25, {true, true, false}}, {0.45, {true, true, true}}});
    EXPECT_EQ(calls, 0);
    TickFor(0.2);
    EXPECT_EQ(calls, 1) << "the third calls back when its own animation ends";

    sequence.AnimateOut(0, [&] { ++calls; });
    play(false, {{0.05, {false, false, true}}, {0.25, {false, true, true}}, {0.45, {true, true, true}}});
    TickFor(0.2);
    EXPECT_EQ(calls, 2) << "the first, last to start, calls back";
    for (auto* e : elements) EXPECT_EQ(Alpha(*e), 0);

    // The middle element remains. It is first and last at once, so it has no stagger to wait for
    // and ends within 0.25 s.
    sequence.RemoveElements({elements[0], elements[2]});
    EXPECT_EQ(sequence.Count(), 1u);
    sequence.AnimateIn(0, [&] { ++calls; });
    TickFor(0.25);
    EXPECT_EQ(calls, 3) << "a single element takes the callback";
}

TEST_F(AnimatedElementTest, DestroyingTheElementDropsItsCallback) {
    auto& element = MakeCanvasElement();
    element.Prepare();
    int calls = 0;
    element.AnimateIn(0, [&] { ++calls; });
    // Destroy takes effect with the frame that follows, so one has to run before the ticks. After
    // it `element` refers to a destroyed object and must not be used.
    Platform::Object::Destroy(&element.GetGameObject());
    RunFrames(1);
    TickFor(0.3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
