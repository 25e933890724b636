// The basic widgets: the toggle's clicks and looks, the text's dimming, the button's two
// interactable switches, the text area and the toolbar toggle.
#include "devconsole/ui/ConsoleToggle.h"

#include <gtest/gtest.h>

#include <memory>

#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleUiSupport.h"
#include "devconsole/ui/TextArea.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/device/Clipboard.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;
using ConsoleUiTests::ConsoleUiTest;

class BasicWidgetsTest : public ConsoleUiTest {};

TEST_F(BasicWidgetsTest, AToggleFlipsOnAClickAndShowsItsValue) {
    auto& layout = ConsoleVertictalLayout::Create();
    auto& toggle = AddToggle(layout);
    RunFrames(1);
    // The knob has no position of its own in the toggle's interface, so the test reads the
    // rectangle beside its image: left of the centre by KnobShiftX when off, right of it by the
    // same amount when on.
    auto* knob = toggle._knobImage.Get()->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(knob->AnchoredPosition().x, -ConsoleToggle::KnobShiftX);
    EXPECT_EQ(toggle._barImage.Get()->GetColor(), toggle._disabledBarColor);

    bool seen = false;
    int raised = 0;
    // The handler stores the value it reads during the call, which shows that the toggle changes
    // its value first and raises the event afterwards.
    AddValueChangedHandler(toggle, [&](ConsoleToggle& t) {
        ++raised;
        seen = t.Value();
    });
    Platform::PointerEventData click;
    toggle.OnPointerClick(click);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(seen) << "the handler reads the new value";
    EXPECT_EQ(knob->AnchoredPosition().x, ConsoleToggle::KnobShiftX);
    EXPECT_EQ(knob->AnchoredPosition().y, ConsoleToggle::KnobShiftY);
    EXPECT_EQ(toggle._barImage.Get()->GetColor(), toggle._enabledBarColor);
    EXPECT_EQ(toggle._knobImage.Get()->GetColor(), toggle._enabledKnobColor);

    // Its own switch off: the knob stays, the colours dim, clicks do nothing.
    toggle.SetInteractable(false);
    EXPECT_EQ(knob->AnchoredPosition().x, ConsoleToggle::KnobShiftX);
    // Dimming starts from the colours of the current value, here the enabled ones, and scales only
    // red, green and blue: 0.6 for the bar and 0.5 for the knob.
    EXPECT_FLOAT_EQ(toggle._barImage.Get()->GetColor().g, toggle._enabledBarColor.g * 0.6f);
    EXPECT_FLOAT_EQ(toggle._knobImage.Get()->GetColor().b, toggle._enabledKnobColor.b * 0.5f);
    EXPECT_FLOAT_EQ(toggle._knobImage.Get()->GetColor().a, toggle._enabledKnobColor.a);
    toggle.OnPointerClick(click);
    // Still true from the first click: the toggle ignored the second one while switched off.
    EXPECT_TRUE(toggle.Value());
    // Value with an argument is a setter. It works even while the toggle is not interactable, and
    // the count stays at 1 from the first click.
    toggle.Value(false);
    EXPECT_EQ(raised, 1) << "code raises nothing";
}

TEST_F(BasicWidgetsTest, ADisabledTextShowsItsColourAtAThirdOfItsAlpha) {
    auto& text = ConsoleText::Create();
    // A copy of the full colour, taken before the text is disabled, to compare with what is shown
    // afterwards.
    const Platform::Color base = text.Color();
    text.SetEnabled(false);
    EXPECT_FLOAT_EQ(text._text.Get()->GetColor().a, base.a * 0.3f);
    const Platform::Color red{1, 0, 0, 0.8f};
    // The colour is set while the text is disabled. Color() returns the red as given, with alpha
    // 0.8, and the component shows 0.8 × 0.3 = 0.24, so enabling the text again can bring the full
    // colour back.
    text.SetColor(red);
    EXPECT_EQ(text.Color(), red) << "the full colour is kept";
    EXPECT_FLOAT_EQ(text._text.Get()->GetColor().a, 0.8f * 0.3f);
    text.SetEnabled(true);
    EXPECT_EQ(text._text.Get()->GetColor(), red);
}

TEST_F(BasicWidgetsTest, AButtonsSwitchAlsoTurnsItsCanvasGroupOff) {
    auto& outer = ConsoleVertictalLayout::Create();
    auto& button = AddButton(outer, "Go");
    button.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    // The button's own switch is passed on to its canvas group too, so both have to change
    // together.
    EXPECT_FALSE(button._canvasGroup.Get()->Interactable());
    // Switched on again before the outer layout goes off, so the false from
    // InteractableInHierarchy can come only from the layout above.
    button.SetInteractable(true);
    outer.SetInteractable(false);
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(button.InteractableInHierarchy());
}

TEST_F(BasicWidgetsTest, ATextAreaIsItsInputField) {
    auto& layout = ConsoleVertictalLayout::Create();
    // The starting text is passed on creation, and the area is listed in its container like other
    // widgets.
    auto& area = AddTextArea(layout, "line one");
    EXPECT_EQ(area.Text(), "line one");
    EXPECT_EQ(layout.Widgets().back(), &area);
    area.SetTextAlignment(Alignment::UpperLeft);
    EXPECT_EQ(area.TextAlignment(), Alignment::UpperLeft);
    area.SetInteractable(false);
    EXPECT_FALSE(area.Interactable());
    // The chained size setters work on the text area as on the other widgets, although it wraps an
    // input field.
    SetFixedHeight(area, 300);
    EXPECT_EQ(area.PreferredHeight(), 300);
}

TEST_F(BasicWidgetsTest, AToolbarToggleShowsWhatItHasAndFlipsOnAClick) {
    auto icon = std::make_shared<const Platform::Sprite>("DevConsole/icon_info");
    auto& toggle = ConsoleUtils::CreateToolbarToggleButton("FPS", icon);
    EXPECT_EQ(toggle.TopText(), "FPS");
    EXPECT_TRUE(toggle._topText.Get()->GetGameObject().ActiveSelf());
    // Only the top text was given. The empty bottom one has its whole object switched off, not
    // just a blank text, and SetBottomText switches it as the text comes and goes.
    EXPECT_FALSE(toggle._bottomText.Get()->GetGameObject().ActiveSelf()) << "an empty text is hidden";
    EXPECT_EQ(toggle.Icon(), icon);
    toggle.SetBottomText("0");
    EXPECT_TRUE(toggle._bottomText.Get()->GetGameObject().ActiveSelf());
    toggle.SetBottomText("");
    EXPECT_FALSE(toggle._bottomText.Get()->GetGameObject().ActiveSelf());
    toggle.SetIcon(nullptr);
    // A null icon is accepted and hides the icon's object, in the same way as an empty text.
    EXPECT_FALSE(toggle._icon.Get()->GetGameObject().ActiveSelf());

    int raised = 0;
    toggle.ValueChanged().SubscribeForever([&](ToolbarToggleButton&) { ++raised; });
    // Setting the value from code updates the background but raises nothing. It also leaves the
    // toggle on, so the press below turns it off.
    toggle.SetValue(true);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(toggle._background.Get()->GetColor(), toggle._colorOn);
    // Asserted, because the value, the count and the colour checked next all depend on this press
    // getting through.
    ASSERT_TRUE(toggle._button.Get()->Press());
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(toggle._background.Get()->GetColor(), toggle._colorOff);

    ConsoleUtils::SetClipboard("copied");
    // The text is read both from the platform's clipboard and through ConsoleUtils, which shows
    // that the helper keeps no copy apart from the platform's.
    EXPECT_EQ(Platform::Clipboard::GetText(), "copied");
    EXPECT_EQ(ConsoleUtils::Clipboard(), "copied");
}

}  // namespace
