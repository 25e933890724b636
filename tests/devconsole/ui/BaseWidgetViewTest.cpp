// The widget model: containers take widgets in order, the chained setters, windows and their
// captions, and what a non-interactable container does to the widgets inside it.
#include "devconsole/ui/BaseWidgetView.h"

#include <gtest/gtest.h>

#include <memory>

#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/ConsoleUiSupport.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;
using ConsoleUiTests::ConsoleUiTest;
using ConsoleUiTests::TestPage;

class BaseWidgetViewTest : public ConsoleUiTest {};

/// A page window of its own, as the game's windows derive.
class CountersWindow final : public CustomConsoleWindow {
public:
    // The caption and the button are set up in the constructor, before a page exists, so a window
    // has to accept widgets while its object still has no parent.
    CountersWindow() {
        SetCaption("Counters");
        button = &AddButton(*this, "Add");
    }
    ConsoleButton* button = nullptr;
};

TEST_F(BaseWidgetViewTest, FixedSizesSetMinimumAndPreferredAndLeaveFlexibleUnset) {
    auto& button = ConsoleButton::Create();
    // A flexible width is given first, so the -1 read below proves that SetFixedWidth clears it.
    // On a fresh button -1 could simply mean that nobody had set one.
    SetFlexibleWidth(button, 2);
    EXPECT_EQ(&SetFixedWidth(button, 120), &button) << "the setters chain on the widget";
    EXPECT_EQ(button.MinWidth(), 120);
    EXPECT_EQ(button.PreferredWidth(), 120);
    // -1 stands for a size that is not set. Fixing the width to 120 sets minimum and preferred to
    // 120 and leaves the button no share of spare room.
    EXPECT_EQ(button.FlexibleWidth(), -1);
    SetFlexibleWidth(button, 1);
    EXPECT_EQ(button.MinWidth(), 120) << "growing again keeps the fixed minimum";
    EXPECT_EQ(button.FlexibleWidth(), 1);

    SetFixedHeight(button, 70);
    EXPECT_EQ(button.MinHeight(), 70);
    EXPECT_EQ(button.PreferredHeight(), 70);
    EXPECT_EQ(button.FlexibleHeight(), -1);
}

TEST_F(BaseWidgetViewTest, ContainersListWidgetsInTheOrderOfAddingAndRefuseNull) {
    auto& layout = ConsoleVertictalLayout::Create();
    auto& first = AddText(layout, "first");
    auto& sync = AddButton(layout, "Sync");
    EXPECT_EQ(sync.Text(), "Sync");
    ASSERT_EQ(layout.Widgets().size(), 2u);
    EXPECT_EQ(layout.Widgets().back(), &sync);
    // The scene side of the same addition: the button's object hangs under the layout's Content
    // object, which is where a container puts its widgets.
    EXPECT_EQ(&sync.RectTransform().GetGameObject().GetTransform().Parent()->GetGameObject(), &layout.Content().GetGameObject());

    EXPECT_THROW(layout.AddWidget(nullptr), Platform::NullReferenceException);
    EXPECT_EQ(layout.Widgets().size(), 2u) << "a null never stays in Widgets";
    EXPECT_THROW(sync.AddClickHandler(nullptr), Platform::NullReferenceException);
    // AddToggle runs as an argument, before the null handler is refused, so the toggle stays in
    // the layout as its third widget. The counts further down include it.
    EXPECT_THROW(AddValueChangedHandler(AddToggle(layout), nullptr), Platform::NullReferenceException);
    // A refused handler leaves no trace: the null is rejected before anything is subscribed.
    EXPECT_EQ(sync.Click().ListenerCount(), 0u);

    // Twice in one container: listed twice, once in the scene; in a second one it moves there.
    layout.AddWidget(&first);
    // Text, button, the toggle left by the throwing line and the text again make 4 entries. The
    // scene holds 3 children, because an object can stand under a parent only once.
    EXPECT_EQ(layout.Widgets().size(), 4u);
    EXPECT_EQ(layout.Content().GetGameObject().Children().size(), 3u);
    auto& other = ConsoleVertictalLayout::Create();
    other.AddWidget(&first);
    // Adding to a second container moves the object but leaves the first container's list as it
    // was, so Widgets alone does not tell where a widget stands in the scene.
    EXPECT_EQ(first.RectTransform().GetGameObject().Parent(), &other.Content().GetGameObject());
    EXPECT_EQ(layout.Widgets().front(), &first) << "still listed where it was added first";
}

TEST_F(BaseWidgetViewTest, AWindowShowsItsCaptionStripOnlyWithACaption) {
    TestPage page;
    auto& plain = AddWindow(page);
    auto& captioned = AddWindow(page, "Clock");
    // The strip is held by reference across the caption changes below: SetCaption switches the
    // same object on and off and does not build a new one.
    auto& strip = *plain._captionRoot.Get();
    EXPECT_FALSE(strip.ActiveSelf());
    EXPECT_TRUE(captioned._captionRoot.Get()->ActiveSelf());
    EXPECT_EQ(captioned.Caption(), "Clock");
    plain.SetCaption("Now shown");
    EXPECT_TRUE(strip.ActiveSelf());
    plain.SetCaption("");
    EXPECT_FALSE(strip.ActiveSelf());
    EXPECT_EQ(page.Widgets().size(), 2u);

    // The padding is the layout's live record.
    SetTopPadding(plain, 10);
    EXPECT_EQ(plain.GetPadding().top, 10);
    // Read through the layout component as well, so a setter that changed only a copy of the
    // padding would fail here.
    EXPECT_EQ(plain._layout.Get()->Padding.top, 10);
}

TEST_F(BaseWidgetViewTest, ACustomWindowStaysUnattachedUntilItsPageTakesIt) {
    TestPage page;
    auto window = std::make_shared<CountersWindow>();
    // The weak pointer watches the window's lifetime without extending it. Once the shared pointer
    // is moved away, the test itself keeps nothing alive.
    std::weak_ptr<CountersWindow> alive = window;
    EXPECT_EQ(window->RectTransform().GetGameObject().Parent(), nullptr);
    EXPECT_EQ(window->Widgets().size(), 1u);
    EXPECT_EQ(window->Caption(), "Counters");

    // Ownership passes with the move, and `window` is empty afterwards. The test goes on through
    // the returned reference, which is good only as long as the view's object lives.
    auto& added = AddOwnedWidget(page, std::move(window));
    EXPECT_EQ(added.RectTransform().GetGameObject().Parent(), &page.Layout().Content().GetGameObject());
    RunFrames(2);
    EXPECT_FALSE(alive.expired()) << "kept by its view's object";
    added.SetInteractable(false);
    EXPECT_FALSE(added.button->InteractableInHierarchy());

    // Destroying the page's root takes the window below it along. A frame is run before the weak
    // pointer is checked, and `added` must not be used from here on.
    Platform::Object::Destroy(&page.Layout().GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(alive.expired()) << "and gone with it";
}

TEST_F(BaseWidgetViewTest, ANonInteractableContainerStopsClicksAndDimsTextsAndToggles) {
    TestPage page;
    auto& window = AddWindow(page, "Cheats");
    auto& text = AddText(window, "Gems");
    auto& button = AddButton(window, "Add");
    auto& toggle = AddToggle(window);
    RunFrames(1);
    int clicks = 0, changes = 0;
    button.AddClickHandler([&](ConsoleButton&) { ++clicks; });
    AddValueChangedHandler(toggle, [&](ConsoleToggle&) { ++changes; });
    // These are copies, not references, so they keep the full colours as a baseline while the
    // widgets dim.
    const auto textColor = text._text.Get()->GetColor();
    const auto barColor = toggle._barImage.Get()->GetColor();
    const auto knobColor = toggle._knobImage.Get()->GetColor();

    window.SetInteractable(false);
    EXPECT_FALSE(button._button.Get()->Press());
    Platform::PointerEventData click;
    // The click is handed straight to the toggle, with no event system in between to filter it, so
    // the toggle itself has to notice that a container above it is off.
    toggle.OnPointerClick(click);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(toggle.Value());
    EXPECT_TRUE(button.Interactable() && toggle.Interactable()) << "their own switches stay";
    EXPECT_FALSE(button.InteractableInHierarchy());
    // The widgets dim in different ways. A text keeps its red, green and blue and drops to 0.3 of
    // its alpha, while a toggle keeps its alpha and darkens its colours, the bar to 0.6 and the
    // knob to 0.5.
    EXPECT_FLOAT_EQ(text._text.Get()->GetColor().a, textColor.a * 0.3f);
    EXPECT_FLOAT_EQ(text._text.Get()->GetColor().r, textColor.r);
    EXPECT_FLOAT_EQ(toggle._barImage.Get()->GetColor().r, barColor.r * 0.6f);
    EXPECT_FLOAT_EQ(toggle._barImage.Get()->GetColor().a, barColor.a);
    EXPECT_FLOAT_EQ(toggle._knobImage.Get()->GetColor().g, knobColor.g * 0.5f);
    toggle.SetValue(true);
    EXPECT_TRUE(toggle.Value()) << "code still sets it, without an event";
    EXPECT_EQ(changes, 0);

    window.SetInteractable(true);
    EXPECT_TRUE(button._button.Get()->Press());
    // Exactly one click: the press made while the window was off was dropped, not kept for later.
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(text._text.Get()->GetColor().a, textColor.a);
    // The value was set to true by code above, so this click turns the toggle off again. It is the
    // only change that reaches the handler.
    toggle.OnPointerClick(click);
    EXPECT_EQ(changes, 1);
}

}  // namespace
