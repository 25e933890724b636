// The kit's button: clicks by pointer button and interactable state, haptics, press variants, modules.
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/WenButton.h"
#include "ui/kit/WenButtonModule.h"
#include "ui/kit/WenButtonVariants.h"

namespace {

using Platform::InputButton;
using Wendax::HapticFeedbackType;
using namespace Wendax::UI;

// The fixture base supplies what these tests read but do not build: the recorded haptics and
// sounds, pointer events and the clock that Advance moves.
class WenButtonTest : public KitTests::KitTest {
protected:
    // Builds a button of the given kind on a new object. The RectTransform goes on first, and
    // Reset is called by hand, so a test gets the button in its default setup, such as the canvas
    // group and the Transition of None that the alpha test expects without setting them.
    template <class T>
    T& Make() {
        auto& object = Platform::GameObject::Create("Button");
        object.AddComponent<Platform::RectTransform>();
        auto& button = object.AddComponent<T>();
        button.Reset();
        return button;
    }
};

TEST_F(WenButtonTest, ClickTableByVariantInteractabilityHapticsAndPointerButton) {
    // Local names for the five button classes, so that a table row can choose a type that the
    // switch below turns into a Make call.
    enum class Variant { Plain, Clickable, Clickable2, Scalable, Smart };
    struct Case {
        Variant variant;
        bool interactable;
        bool haptics;
        InputButton pointer;
        int presses;  // PressedDown and GoesUp each
        int haptic;   // press haptics played
        int sounds;
        int clicks;
    };
    // A plain button that is not interactable loses only its click: press events, haptic and sound
    // still come. The Clickable, Scalable and Smart kinds lose the press events and the haptic as
    // well but keep the sound, while Clickable2 behaves like the plain one. A right or middle
    // press gives press events and a haptic, but neither sound nor click.
    const Case cases[] = {
        {Variant::Plain, true, true, InputButton::Left, 1, 1, 1, 1},
        {Variant::Plain, false, true, InputButton::Left, 1, 1, 1, 0},
        {Variant::Plain, true, false, InputButton::Left, 1, 0, 1, 1},
        {Variant::Plain, true, true, InputButton::Right, 1, 1, 0, 0},
        {Variant::Plain, true, true, InputButton::Middle, 1, 1, 0, 0},
        {Variant::Clickable, true, true, InputButton::Left, 1, 1, 1, 1},
        {Variant::Clickable, false, true, InputButton::Left, 0, 0, 1, 0},
        {Variant::Clickable2, false, true, InputButton::Left, 1, 1, 1, 0},
        {Variant::Scalable, false, true, InputButton::Left, 0, 0, 1, 0},
        {Variant::Scalable, true, false, InputButton::Right, 1, 0, 0, 0},
        {Variant::Smart, false, true, InputButton::Left, 0, 0, 1, 0},
        {Variant::Smart, true, true, InputButton::Left, 1, 1, 1, 1},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        // The recorders belong to the fixture and outlive a row, so they are emptied here;
        // otherwise the counts would add up over the table.
        _haptics->feedback.clear();
        _audio->sfx.clear();
        _haptics->enabled = c.haptics;
        WenButton* button = nullptr;
        switch (c.variant) {
            case Variant::Plain: button = &Make<WenButton>(); break;
            case Variant::Clickable: button = &Make<ClickableWenButton>(); break;
            case Variant::Clickable2: button = &Make<ClickableWenButton2>(); break;
            case Variant::Scalable: button = &Make<ScalableWenButton>(); break;
            case Variant::Smart: button = &Make<SmartWenButton>(); break;
        }
        button->SetInteractable(c.interactable);
        int pressed = 0, released = 0, clicked = 0;
        // The handles are declared after the counters and so are destroyed before them, which
        // matters because the lambdas hold the counters by reference.
        auto onDown = button->PressedDown().Subscribe([&](Platform::PointerEventData&) { ++pressed; });
        auto onUp = button->GoesUp().Subscribe([&](Platform::PointerEventData&) { ++released; });
        auto onClick = button->OnClick().Subscribe([&] { ++clicked; });
        auto data = Pointer(c.pointer);
        // The three calls follow each other with no Advance between them, so the press has no
        // length on the test clock and stays under the limit for a release haptic.
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        EXPECT_EQ(pressed, c.presses);
        EXPECT_EQ(released, c.presses);
        EXPECT_EQ(static_cast<int>(_haptics->feedback.size()), c.haptic) << "a quick tap has no release haptic";
        EXPECT_EQ(static_cast<int>(_audio->sfx.size()), c.sounds);
        EXPECT_EQ(clicked, c.clicks);
    }
}

TEST_F(WenButtonTest, ReleaseHapticOnlyAfterMoreThanAFifthOfASecond) {
    auto& button = Make<WenButton>();
    // The limit itself does not count: exactly 200 ms leaves one haptic, 210 ms gives two. Both
    // rounds use the same button, so the second press must record a new press time for the sum to
    // come out right.
    for (auto [ms, expected] : {std::pair{200.0, 1u}, std::pair{210.0, 2u}}) {
        SCOPED_TRACE(ms);
        _haptics->feedback.clear();
        auto data = Pointer();
        button.OnPointerDown(data);
        Advance(ms);
        button.OnPointerUp(data);
        // ASSERT rather than EXPECT, because front and back on an empty vector would be undefined.
        ASSERT_EQ(_haptics->feedback.size(), expected);
        EXPECT_EQ(_haptics->feedback.front(), HapticFeedbackType::LightImpact);
        if (expected == 2) {
            EXPECT_EQ(_haptics->feedback.back(), HapticFeedbackType::SoftLightImpact);
        }
    }
    // The press time is written together with the press haptic. With haptics off, a press 500 ms
    // later leaves the old value in place, where a recorded one would differ.
    _haptics->enabled = false;
    const double before = button.PressTime();
    Advance(500);
    auto data = Pointer();
    button.OnPointerDown(data);
    EXPECT_EQ(button.PressTime(), before) << "no haptic, no new press time";
}

TEST_F(WenButtonTest, AlphaGoesThroughTheCanvasGroupAndCustomSoundsReplaceTheDefault) {
    auto& button = Make<WenButton>();
    ASSERT_NE(button.Group(), nullptr);
    EXPECT_EQ(button.GetTransition(), Platform::Selectable::Transition::None);
    button.set_alpha(0.25f);
    EXPECT_FLOAT_EQ(button.Group()->Alpha(), 0.25f);
    // Without a group there is nowhere to keep an alpha: the 1.0 set next is dropped and the
    // getter answers 0, not the earlier 0.25.
    button.SetGroup(nullptr);
    button.set_alpha(1.0f);
    EXPECT_EQ(button.alpha(), 0.0f);

    auto clip = std::make_shared<Platform::AudioClip>("Tick", 0.1f);
    button.SetCustomSfx(clip);
    auto data = Pointer();
    button.OnPointerClick(data);
    // Muting covers the custom clip too. Two clicks are made and one sound is expected, the one
    // from before the mute.
    button.SetMuteSfx(true);
    button.OnPointerClick(data);
    ASSERT_EQ(_audio->sfx.size(), 1u);
    EXPECT_EQ(_audio->sfx.front(), clip);
}

TEST_F(WenButtonTest, ScalableButtonShrinksOnUnscaledTimeAndRestartsFromTheCurrentScale) {
    auto& button = Make<ScalableWenButton>();
    // A time scale of 0 stops scaled time, so the shrink to 0.9 can finish only if it counts
    // unscaled time.
    Loop().SetTimeScale(0);
    auto data = Pointer();
    button.OnPointerDown(data);
    Advance(50);
    Advance(50);
    Advance(50);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().z, 1.0f);
    button.OnPointerUp(data);
    // Only 46 ms pass after the release, too few to grow back fully. The strict bounds below make
    // sure the next press really interrupts a running animation.
    Advance(16);
    Advance(30);
    const float midway = button.GetTransform().LocalScale().x;
    EXPECT_GT(midway, 0.9f);
    EXPECT_LT(midway, 1.0f);
    button.OnPointerDown(data);
    Advance(1);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, midway, 0.01f) << "from where it was, not from 1";
}

// The rect is 100 high at rest, so pressed it is 100 - 15 = 85. PressedHeight gives that figure
// before any press, and the release brings back the full 100.
TEST_F(WenButtonTest, ClickableButtonLowersBy15WhilePressed) {
    auto& button = Make<ClickableWenButton>();
    EXPECT_FLOAT_EQ(button.PressedHeight(), 85.0f);
    auto* rect = button.GetComponent<Platform::RectTransform>();
    auto data = Pointer();
    button.OnPointerDown(data);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 85.0f);
    button.OnPointerUp(data);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 100.0f);
}

TEST_F(WenButtonTest, SmartButtonSinksItsTopOntoItsSide) {
    auto& button = Make<SmartWenButton>();
    auto& root = button.GetGameObject();
    // Makes a child stretched over the button. With anchors at (0,0) and (1,1) the two offsets are
    // distances from the parent's lower left and upper right corners, so {0, 10} as min lifts the
    // lower edge by 10.
    auto face = [&](const char* name, Platform::Vector2 min, Platform::Vector2 max) {
        auto& object = Platform::GameObject::Create(name);
        object.GetTransform().SetParent(&root.GetTransform());
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin(min);
        rect.SetOffsetMax(max);
        return &rect;
    };
    auto* background = face("Background", {0, 0}, {0, 0});
    auto* side = face("Side", {0, 0}, {0, -10});
    auto* top = face("Top", {0, 10}, {0, 0});
    button.SetFaces(background, side, top);
    RunFrames(1);
    auto data = Pointer();
    button.OnPointerDown(data);
    // The travel is 10, the height by which the top stands above the button's lower edge.
    // Background and side each lose 10 at their upper edge, and the top's lower edge goes from 10
    // to 0.
    EXPECT_EQ(background->OffsetMax(), Platform::Vector2(0, -10));
    EXPECT_EQ(side->OffsetMax(), Platform::Vector2(0, -20));
    EXPECT_EQ(top->OffsetMin(), Platform::Vector2(0, 0));
    EXPECT_EQ(top->OffsetMax(), Platform::Vector2(0, -20));
    button.OnPointerUp(data);
    EXPECT_EQ(background->OffsetMax(), Platform::Vector2(0, 0));
    EXPECT_EQ(side->OffsetMax(), Platform::Vector2(0, -10));
    EXPECT_EQ(top->OffsetMin(), Platform::Vector2(0, 10));
    // The top shares the side's upper offset in both states, -20 pressed and -10 released. It was
    // made with 0 there, so a release does not bring that first value back.
    EXPECT_EQ(top->OffsetMax(), Platform::Vector2(0, -10));
}

TEST_F(WenButtonTest, SmartButtonWithALayoutSinksThroughItsBottomPaddingAndLaysOutAtOnce) {
    auto& button = Make<SmartWenButton>();
    auto& root = button.GetGameObject();
    auto child = [](Platform::GameObject& parent, const char* name) -> Platform::RectTransform& {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        // A size delta of 0 between stretched anchors makes the child as large as its parent, so
        // the content has the button's full height of 100.
        rect.SetSizeDelta({0, 0});
        return rect;
    };
    auto& side = child(root, "Side");
    auto& top = child(root, "Top");
    auto& content = child(root, "Content");
    auto& layout = content.GetGameObject().AddComponent<Platform::VerticalLayoutGroup>();
    layout.Padding.top = 10;
    layout.Padding.bottom = 20;
    layout.ChildControlHeight = true;
    auto& label = child(content.GetGameObject(), "Label");
    label.GetGameObject().AddComponent<Platform::LayoutElement>().PreferredHeight = 10;  // grown to fill
    button.SetFaces(nullptr, &side, &top);
    // With a layout set, a press works on the bottom padding and leaves the offsets of the faces
    // alone, unlike in the test before.
    button.SetLayout(&layout);
    RunFrames(1);
    // 100 high less 10 above and 20 below leaves 70. Pressing cuts the bottom padding to 10, which
    // makes it 80.
    ASSERT_FLOAT_EQ(label.GetRect().height, 70.0f);
    const auto sideMax = side.OffsetMax();

    auto data = Pointer();
    button.OnPointerDown(data);
    EXPECT_EQ(layout.Padding.bottom, 10) << "the top padding";
    EXPECT_FLOAT_EQ(label.GetRect().height, 80.0f) << "laid out at once, not at the end of the frame";
    EXPECT_EQ(side.OffsetMax(), sideMax) << "the faces stay";
    button.OnPointerUp(data);
    EXPECT_EQ(layout.Padding.bottom, 20);
    EXPECT_FLOAT_EQ(label.GetRect().height, 70.0f);
}

TEST_F(WenButtonTest, StateModuleRecoloursWithoutChangingInteractabilityAndModulesNeedAButton) {
    auto& button = Make<WenButton>();
    auto& object = button.GetGameObject();
    auto& stroke = object.AddComponent<Platform::Image>();
    // The label sits on an object of its own, outside the button. It is recoloured because
    // SetParts hands it over, not because of its place in the scene.
    auto& label = Platform::GameObject::Create("Label").AddComponent<Platform::Text>();
    auto& module = object.AddComponent<ButtonStateModule>();
    EXPECT_EQ(module.Button(), &button);
    // The first argument colours the stroke and the fourth the label, as the black and red
    // expected below show.
    const ButtonSkin active(Platform::Color::white, {}, {}, Platform::Color::white, {});
    const ButtonSkin inactive(Platform::Color::black, {}, {}, Platform::Color::red, {});
    module.SetParts(&stroke, nullptr, nullptr, {&label}, {});
    module.SetStates(active, inactive);
    // No frame runs between this call and the checks, so the inactive skin has to be applied
    // within the call.
    module.SetIsButtonActive(false);
    EXPECT_FALSE(module.IsButtonActive());
    EXPECT_EQ(stroke.GetColor(), Platform::Color::black);
    EXPECT_EQ(label.GetColor(), Platform::Color::red);
    int clicks = 0;
    auto onClick = button.OnClick().Subscribe([&] { ++clicks; });
    auto data = Pointer();
    button.OnPointerClick(data);
    EXPECT_EQ(clicks, 1);

    // The capture has to exist before the module is added, or the message could be missed. Button
    // is asked before the count, so a second message from that call would fail the test.
    Platform::ConsoleCapture capture;
    auto& bare = Platform::GameObject::Create("Bare").AddComponent<ButtonSkinModule>();
    EXPECT_EQ(bare.Button(), nullptr);
    EXPECT_EQ(capture.Count("Wendax.UI.ButtonSkinModule requires an any WenButton to bind to."), 1u);
}

}  // namespace
