// The attention loops (one element after another, or all staggered within one loop interval) and
// the announcer that pops a phrase up and hides it by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/AnimatedElements.h"
#include "ui/kit/Announcer.h"

namespace {

using namespace Wendax::UI;

// Drives the attention loops and the announcer by hand-fed 10 ms frames and checks what has
// happened at given moments. In the loop tests the controller calls Play on recording elements,
// which append to one log owned by the fixture, so the order, the times and the delays can be read
// back from it. The bounce and announcer tests read object state instead: scale, outline width and
// whether the announcer is active. The frame counts are picked to fall just before or just after
// an expected event, so changing a duration means working them out again.
struct Played {
    int element;
    double at;
    float delay;
};

/// Records each play with the unscaled time it came at.
class RecordingElement : public AnimatedElement {
public:
    // The time is the unscaled clock at the moment of the call, while the delay is only noted and
    // not waited for; a staggered pass therefore logs all its elements at once.
    void Play(float delay) override { log->push_back({index, Platform::FrameLoop::Instance().UnscaledTime(), delay}); }
    int index = 0;
    std::vector<Played>* log = nullptr;
};

class AttentionLoopsTest : public TestSupport::FrameLoopTest {
protected:
    // Builds a controller with its elements as children, in index order, all writing to the
    // fixture's log. The loop is not started; a test calls Play itself.
    AnimatedElementsController& Controller(int elements, bool sequenced, float interval, float loops) {
        auto& root = Platform::GameObject::Create("Loop");
        auto& controller = root.AddComponent<AnimatedElementsController>();
        controller._isSequenced = sequenced;
        controller._interval = interval;
        controller._loopsInterval = loops;
        std::vector<Platform::ObjectRef<AnimatedElement>> list;
        for (int i = 0; i < elements; ++i) {
            auto& element = root.CreateChild("Element").AddComponent<RecordingElement>();
            element.index = i;
            element.log = &log;
            list.emplace_back(&element);
            // The parameter `elements` hides the member of the same name, hence `this->`.
            this->elements.push_back(&element);
        }
        controller.UpdateAnimatedElements(list);
        return controller;
    }
    /// Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. A product such as 0.29 *
        // 100, which lands just under 29 in a double, would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Advance(10);
    }

    std::vector<Played> log;
    std::vector<AnimatedElement*> elements;
};

TEST_F(AttentionLoopsTest, AnUnsequencedLoopStaggersEveryElementWithinOneLoopInterval) {
    auto& controller = Controller(4, false, 0.5f, 1.5f);
    controller.Play();
    ASSERT_EQ(log.size(), 4u);
    // Each element is due 0.5 s after the one before, wrapped at the loop interval: the fourth
    // would get 3 * 0.5 = 1.5, which reaches 1.5 and so becomes 0.
    const std::vector<float> delays{0, 0.5f, 1.0f, 0};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(log[i].delay, delays[i]) << i;
    // Long enough for the second pass at 1.5 s and too short for a third at 3 s, hence exactly
    // eight plays.
    Run(1.6);
    ASSERT_EQ(log.size(), 8u);
    EXPECT_NEAR(log[4].at - log[0].at, 1.5, 0.011) << "the next pass starts a loop interval later";
    controller.Stop();
    // Longer than one loop interval, so a loop still alive after Stop would add plays here.
    Run(2);
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(AttentionLoopsTest, ASequencedLoopPlaysOneElementPerIntervalThenPauses) {
    auto& controller = Controller(3, true, 0.3f, 2.0f);
    const double start = Platform::FrameLoop::Instance().UnscaledTime();
    controller.Play();
    Run(2.7);
    ASSERT_EQ(log.size(), 4u);
    // Steps of 0.3 s within the pass, then the 2 s pause after the third play: 0.6 + 2.0 = 2.6.
    // Lateness adds up from step to step, so the tolerance below grows to 0.044 s for the fourth
    // play.
    const std::vector<double> at{0, 0.3, 0.6, 2.6};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(log[i].element, static_cast<int>(i % 3));
        // Each scheduled step may start a 10 ms frame late.
        EXPECT_NEAR(log[i].at - start, at[i], 0.011 * static_cast<double>(i + 1)) << i;
        EXPECT_EQ(log[i].delay, 0);
    }

    // A new list holding the element played last plays it again next.
    controller.UpdateAnimatedElements({elements[2], elements[0]});
    log.clear();
    // The last play came near 2.6 s and the clock stood at 2.7 s, so 0.31 s covers one 0.3 s
    // interval whether it counts from that play or from the change of list.
    Run(0.31);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].element, 0) << "element 0 (played last) is at index 1 of the new list";
}

TEST_F(AttentionLoopsTest, PlayWithoutAListOrAPositiveLoopIntervalPlaysNothing) {
    auto& root = Platform::GameObject::Create("Loop");
    // This controller never receives a list, so Play and the frames after it only have to pass
    // without one. The second controller has elements but a loop interval of 0.
    auto& bare = root.AddComponent<AnimatedElementsController>();
    bare.Play();
    Run(0.1);
    auto& controller = Controller(2, false, 0.5f, 0);
    controller.Play();
    Run(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(AttentionLoopsTest, ABouncingElementIgnoresPlayWhileItBounces) {
    auto& object = Platform::GameObject::Create("Bounce");
    auto& bounce = object.AddComponent<BouncingAnimatedElement>();
    bounce._duration = 0.4f;
    bounce.Play(0);
    EXPECT_TRUE(bounce.IsAnimating());
    Run(0.2);
    const float halfway = object.GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 1.05f);
    bounce.Play(0);
    Run(0.05);
    EXPECT_GE(object.GetTransform().LocalScale().x, 1.0f) << "not restarted from 1";
    // This tells an ignored Play from a restart: 0.2 + 0.05 + 0.3 = 0.55 s is past the 0.4 s of
    // the first bounce, but a bounce restarted at 0.2 s would run until 0.6 s.
    Run(0.3);
    EXPECT_FALSE(bounce.IsAnimating());
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-4);
}

class AnnouncerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        auto& object = Platform::GameObject::Create("Announcer");
        // Kept inactive while the parts are added and wired, so the announcer's first activation
        // finds its fields filled in.
        object.SetActive(false);
        auto& textObject = object.CreateChild("Text");
        textObject.AddComponent<Platform::RectTransform>();
        text = &textObject.AddComponent<Wendax::Localization::UIText>();
        outline = &textObject.AddComponent<Platform::Outline>();
        outline->SetEffectDistance({4, 4});
        announcer = &object.AddComponent<Announcer>();
        announcer->_text = text;
        announcer->_localizedText = &textObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
        announcer->_outline = outline;
        // With a single good phrase the choice is fixed. No bad phrase is set, which the last test
        // depends on.
        announcer->_good = {{"great_key", "Great!"}};
        // One activation lets the components start up, then the object is switched off again so
        // that each test begins with the announcer down.
        object.SetActive(true);
        object.SetActive(false);
    }
    bool Up() const { return announcer->GetGameObject().ActiveSelf(); }

    Platform::Text* text = nullptr;
    Platform::Outline* outline = nullptr;
    Announcer* announcer = nullptr;
};

TEST_F(AnnouncerTest, ShowGoodHidesItselfAfterItsTimeAndTheBounceWhileInfiniteStays) {
    EXPECT_EQ(outline->EffectDistance().x, 0) << "recorded and zeroed when made";
    announcer->ShowGood();
    EXPECT_TRUE(Up());
    for (int i = 0; i < 115; ++i) Advance(10);
    EXPECT_TRUE(Up()) << "still up at 1.15 s";
    EXPECT_FLOAT_EQ(outline->EffectDistance().x, 4) << "the glow reached its width";
    // Brings the total to 1.5 s, just past the 1.4 s at which the fade ends.
    for (int i = 0; i < 35; ++i) Advance(10);
    EXPECT_FALSE(Up()) << "the hide starts at 1.2 s and its fade ends 0.2 s later";

    announcer->ShowGoodInfinite();
    for (int i = 0; i < 500; ++i) Advance(10);
    EXPECT_TRUE(Up());
    announcer->ShowGood();
    announcer->Hide();
    for (int i = 0; i < 30; ++i) Advance(10);
    EXPECT_FALSE(Up());
}

TEST_F(AnnouncerTest, ANewShowCancelsThePendingHideAndNoPhraseShowsNothing) {
    announcer->ShowGood();
    // Stops at 1.0 s, before the first show's hide is due at 1.2 s, so that hide is still pending
    // when the next show comes.
    for (int i = 0; i < 100; ++i) Advance(10);
    // The negative time means no hide of its own: the phrase is still up 3 s later and goes only
    // on Hide.
    announcer->Show("other_key", -1);
    for (int i = 0; i < 300; ++i) Advance(10);
    EXPECT_TRUE(Up()) << "the first show's hide never came";
    announcer->Hide();
    for (int i = 0; i < 30; ++i) Advance(10);
    ASSERT_FALSE(Up());
    announcer->ShowBad();
    EXPECT_FALSE(Up()) << "no bad phrase";
}

}  // namespace
