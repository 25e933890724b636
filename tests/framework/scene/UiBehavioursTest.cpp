// The UI behaviours of the utility library: the capped text size with its fitter, the three-state
// toggle's cycle, events and graphics, and the cached transforms.
#include "framework/scene/UiBehaviours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::ContentSizeFitter;
using Platform::GameObject;
using Tovik::ThreeStateToggle;

class UiBehavioursTest : public TestSupport::FrameLoopTest {};

TEST_F(UiBehavioursTest, MaxTextSizeCapsThePreferredSizeAndFreesItAgain) {
    GameObject& object = GameObject::Create("Caption");
    object.AddComponent<Platform::RectTransform>();
    auto& text = object.AddComponent<Platform::Text>();
    text.SetText("A caption that runs well beyond two hundred units of width");
    auto& element = object.AddComponent<Platform::LayoutElement>();
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    auto& size = object.AddComponent<Tovik::MaxTextSize>();
    size._text = &text;
    size._layoutElement = &element;
    size._contentSizeFitter = &fitter;
    // Measured before any cap is set, to have the text's own size to compare with. The check on
    // the next line makes sure that a cap of 200 really cuts something off.
    const float width = text.PreferredWidth(), height = text.PreferredHeight();
    ASSERT_GT(width, 200.0f);

    // Setting a cap takes effect at once, with no frame needed. The element receives the smaller
    // of the cap and the text's own size, and the fitter is told to use it.
    size.SetMaxWidth(200);
    EXPECT_EQ(element.PreferredWidth, 200.0f);
    EXPECT_EQ(fitter.HorizontalFit, ContentSizeFitter::FitMode::PreferredSize);
    // On a layout element, -1 stands for no preferred size of its own.
    EXPECT_EQ(element.PreferredHeight, -1.0f) << "no height cap";
    size.SetMaxHeight(1000);
    EXPECT_EQ(element.PreferredHeight, height) << "below the cap the text's own";
    EXPECT_EQ(fitter.VerticalFit, ContentSizeFitter::FitMode::PreferredSize);

    // A negative cap lifts the limit: the element's width goes back to -1 and the fitter lets go
    // of that axis.
    size.SetMaxWidth(-1);
    EXPECT_EQ(element.PreferredWidth, -1.0f);
    EXPECT_EQ(fitter.HorizontalFit, ContentSizeFitter::FitMode::Unconstrained);

    // The cap is set far above any width here, so the element shows the text's own width and a new
    // measurement becomes visible.
    size.SetMaxWidth(10000);
    text.SetText("Short");
    // Unlike a new cap, a new text is picked up during a frame.
    RunFrames(1);
    EXPECT_EQ(element.PreferredWidth, text.PreferredWidth()) << "a changed text is measured again";
    EXPECT_LT(element.PreferredWidth, width);
}

// Gives each test an undefined toggle with its two graphics, and records the state events. The
// transition is None so that the graphics change at once and their alpha can be read without
// running frames.
class ThreeStateToggleTest : public UiBehavioursTest {
protected:
    ThreeStateToggleTest() {
        toggle.offGraphic = &offImage;
        toggle.undefinedGraphic = &undefinedImage;
        toggle.SetTransition(Platform::Selectable::Transition::None);
        listening = toggle.onStateValueChanged.Subscribe([this](std::optional<bool> value) { events.push_back(value); });
    }
    // Hands the click straight to the toggle's handler, without an event system or a hit test.
    void Click(Platform::InputButton button = Platform::InputButton::Left) {
        Platform::PointerEventData data;
        data.Button = button;
        toggle.OnPointerClick(data);
    }

    GameObject& object = GameObject::Create("Filter");
    Platform::Image& offImage = object.CreateChild("Off").AddComponent<Platform::Image>();
    Platform::Image& undefinedImage = object.CreateChild("Undefined").AddComponent<Platform::Image>();
    ThreeStateToggle& toggle = object.AddComponent<ThreeStateToggle>();
    std::vector<std::optional<bool>> events;
    // Declared after events and therefore destroyed before it, so the subscription ends while the
    // list it writes to still exists.
    Platform::Subscription listening;
};

TEST_F(ThreeStateToggleTest, ClicksCycleOnOffUndefinedAndShowTheStatesGraphic) {
    // The toggle starts undefined. Beginning at on lets three clicks run the whole cycle, and this
    // call raises the first of the four events.
    toggle.SetState(true);
    struct Step {
        std::optional<bool> state;
        // False for off and for undefined alike, so the two can be told apart by the state alone.
        bool isOn;
        float offAlpha, undefinedAlpha;
    };
    // In the on state both graphics are hidden; each of the other two states shows its own and
    // hides the other.
    for (const Step& step : {Step{false, false, 1, 0}, Step{std::nullopt, false, 0, 1}, Step{true, true, 0, 0}}) {
        Click();
        EXPECT_EQ(toggle.State(), step.state);
        EXPECT_EQ(toggle.IsOn(), step.isOn);
        EXPECT_EQ(offImage.GetColor().a, step.offAlpha);
        EXPECT_EQ(undefinedImage.GetColor().a, step.undefinedAlpha);
    }
    EXPECT_EQ(events, (std::vector<std::optional<bool>>{true, false, std::nullopt, true}));
    Click(Platform::InputButton::Right);
    EXPECT_EQ(toggle.State(), true) << "only the primary button";
    toggle.SetState(true);
    EXPECT_EQ(events.size(), 4u) << "the same state again raises nothing";
}

// The state and the on value follow each other, so a change to one must not come back as a second
// event. Going from undefined to on changes both, and each listener hears it once.
TEST_F(ThreeStateToggleTest, IsOnMovesAnUndefinedToggleOnWithOneEvent) {
    ASSERT_EQ(toggle.State(), std::nullopt);
    int valueEvents = 0;
    auto values = toggle.OnValueChanged().Subscribe([&](bool) { ++valueEvents; });
    toggle.SetIsOn(true);
    EXPECT_EQ(toggle.State(), true);
    EXPECT_EQ(events, (std::vector<std::optional<bool>>{true}));
    EXPECT_EQ(valueEvents, 1);
}

TEST_F(ThreeStateToggleTest, GraphicsFadeOverATenthOfASecondUnlessTheTransitionIsNone) {
    // Replaces the fixture's None, under which nothing would fade.
    toggle.SetTransition(Platform::Selectable::Transition::ColorTint);
    RunFrames(1);  // start: shown at once
    EXPECT_EQ(undefinedImage.GetColor().a, 1.0f);
    toggle.SetState(false);
    EXPECT_EQ(offImage.GetColor().a, 0.0f) << "fading in";
    // Half of the tenth of a second, so the alpha has to lie strictly between 0 and 1.
    Advance(50);
    EXPECT_GT(offImage.GetColor().a, 0.0f);
    EXPECT_LT(offImage.GetColor().a, 1.0f);
    // 110 in total, just past the end of the fade. By then the graphic of the state left behind
    // must be gone too.
    Advance(60);
    EXPECT_EQ(offImage.GetColor().a, 1.0f);
    EXPECT_EQ(undefinedImage.GetColor().a, 0.0f);
}

TEST_F(ThreeStateToggleTest, AVisibleUndefinedGraphicAfterAnAnimationMakesTheStateUndefinedSilently) {
    toggle.SetState(true);
    // Drops the event of the call above, so that an empty list speaks for the animation alone.
    events.clear();
    // Stands for an animation that wrote to the graphic directly. In the on state its alpha was 0;
    // any visible amount here, not just 1, makes the toggle undefined.
    undefinedImage.SetColor(undefinedImage.GetColor().WithAlpha(0.5f));
    toggle.OnDidApplyAnimationProperties();
    EXPECT_EQ(toggle.State(), std::nullopt);
    EXPECT_TRUE(events.empty());
}

TEST_F(ThreeStateToggleTest, GroupsAreNotSupported) {
    try {
        toggle.SetGroup(nullptr);
        FAIL() << "no error";
    } catch (const Platform::NotSupportedException& error) {
        // Looks for the message within the error's text, so more words around it do no harm.
        EXPECT_NE(std::string(error.what()).find(ThreeStateToggle::ToggleGroupNotSupportedMessage), std::string::npos);
    }
    // Reading the group fails just as setting it does. The cast marks the result as unused on
    // purpose.
    EXPECT_THROW((void)toggle.Group(), Platform::NotSupportedException);
}

}  // namespace
