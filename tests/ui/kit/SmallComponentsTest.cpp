// The toggle, the safe area, the loading state of a button and the list of cloned views.
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/ChoosePanel.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/SafeArea.h"
#include "ui/kit/SmallComponents.h"
#include "ui/kit/UIStateChanger.h"
#include "ui/kit/WenToggle.h"

namespace {

using namespace Wendax::UI;
using Platform::Vector2;

class SmallComponentsTest : public KitTests::KitTest {
protected:
    // The screen's safe area is global state, so it is put back here, or the notch set by one test
    // would reach the next.
    void TearDown() override {
        Platform::Screen::Reset();
        KitTest::TearDown();
    }
};

TEST_F(SmallComponentsTest, ToggleIsSilentOnItsFirstChangeAndSlidesItsKnob) {
    auto& object = Platform::GameObject::Create("Toggle");
    auto& toggle = object.AddComponent<WenToggle>();
    auto& knob = object.CreateChild("Knob").AddComponent<Platform::Image>();
    auto& back = object.AddComponent<Platform::Image>();
    // The third part is left out, and the toggle must work without it. Its text then reads as
    // empty.
    toggle.SetParts(&knob, &back, nullptr);
    // The first position and colour belong to on, the second to off, so on is x = 10 and green.
    toggle.SetLook({10, 0, 0}, {-10, 0, 0}, Platform::Color::green, Platform::Color::red);
    int changes = 0;
    auto listener = toggle.OnValueChangedListener([&](bool) { ++changes; });
    // Puts the knob in its off place at once, with no slide and no frame needed.
    toggle.InitWith(false);
    EXPECT_EQ(changes, 0) << "the current value runs no handler";
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Platform::Vector3(-10, 0, 0));
    auto click = Pointer();
    // This is the first change after the initial value: the state flips, but neither sound nor
    // haptic feedback is given. The second click below gives one of each.
    toggle.OnPointerClick(click);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(_audio->sfx.empty()) << "the first change is silent";
    EXPECT_TRUE(_haptics->feedback.empty());
    // 640 ms is enough for the slide to finish, after which position and colour must match the on
    // look exactly.
    for (int i = 0; i < 40; ++i) Advance(16);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Platform::Vector3(10, 0, 0));
    EXPECT_EQ(back.GetColor(), Platform::Color::green);
    toggle.OnPointerClick(click);
    EXPECT_EQ(_audio->sfx.size(), 1u);
    EXPECT_EQ(_haptics->feedback, std::vector{Wendax::HapticFeedbackType::Selection});
    EXPECT_EQ(toggle.Text(), "");
}

TEST_F(SmallComponentsTest, SafeAreaKeepsInsideTheNotchUnlessASideIsIgnoredOrExpanded) {
    auto& root = Platform::GameObject::Create("Canvas");
    root.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
    root.AddComponent<Platform::Canvas>();
    auto& object = root.CreateChild("Safe");
    auto& rect = object.AddComponent<Platform::RectTransform>();
    auto& area = object.AddComponent<SafeArea>();
    area.UpdateRectTransform();
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0)) << "the whole screen is safe";
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, 0));

    // The rect is measured from the bottom: 50 units are lost below, and 1920 - (50 + 1790) = 80
    // above. The top inset shows up as a negative OffsetMax, because that offset points outward.
    Platform::Screen::SetSafeArea(Platform::Rect(0, 50, 1080, 1790));  // a notch of 80 on top
    area.UpdateRectTransform();
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 50));
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, -80));
    // The first flag is the top, which then stays at the edge despite the notch.
    area.SetIgnore(true, false, false, false);
    // The last expand value works on the bottom, where 200 against an inset of 50 would go below
    // zero and is held at 0 instead.
    area.SetExpand({0, 0, 0, 200}, 2);
    area.UpdateRectTransform();
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0)) << "an expand larger than the inset leaves 0";
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, 0)) << "the ignored top stays at the edge";

    Platform::ConsoleCapture capture;
    // Without a canvas above it the component only logs, on each attempt, and carries on.
    auto& lonely = Platform::GameObject::Create("Lonely");
    lonely.AddComponent<Platform::RectTransform>();
    lonely.AddComponent<SafeArea>().UpdateRectTransform();
    EXPECT_GE(capture.Count("Cannot find canvas in parent."), 2u) << "on creation, enabling and the call";
}

TEST_F(SmallComponentsTest, ASafeAreaLetGoHasItsContentLaidOutAgainAtTheEndOfTheFrame) {
    auto& root = Platform::GameObject::Create("Canvas");
    root.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1920});
    root.AddComponent<Platform::Canvas>();
    auto& safe = root.CreateChild("Safe");
    safe.AddComponent<Platform::RectTransform>();
    auto& area = safe.AddComponent<SafeArea>();
    auto& row = safe.CreateChild("Row");
    row.AddComponent<Platform::RectTransform>().SetSizeDelta({300, 100});
    auto& cell = row.CreateChild("Cell").AddComponent<Platform::RectTransform>();
    cell.SetSizeDelta({100, 100});
    row.AddComponent<Platform::HorizontalLayoutGroup>().ChildForceExpandWidth = false;
    RunFrames(1);
    // The layout's own result is kept as the reference, so the test does not depend on the group's
    // alignment rules.
    const Vector2 laidOut = cell.AnchoredPosition();
    // Moving the cell by hand and running a frame is the control. It shows that a later return to
    // the old place comes from switching the area off and not from an ordinary frame.
    cell.SetAnchoredPosition({999, 999});
    RunFrames(1);
    EXPECT_EQ(cell.AnchoredPosition(), Vector2(999, 999));  // nothing asked for a layout

    area.SetEnabled(false);
    EXPECT_EQ(cell.AnchoredPosition(), Vector2(999, 999));  // not at once
    // The new layout is queued by the switch-off and done with the frame, and it reaches down to
    // the cell two levels below the area.
    RunFrames(1);
    EXPECT_EQ(cell.AnchoredPosition(), laidOut);
}

TEST_F(SmallComponentsTest, LoadingStateHoldsTheButtonWhileEnabled) {
    auto& object = Platform::GameObject::Create("Loading");
    // Adding the component to an active object would enable it before it knows its button, so it
    // is configured first and then woken.
    object.SetActive(false);
    auto& button = Platform::GameObject::Create("Button").AddComponent<WenButton>();
    auto& spinner = Platform::GameObject::Create("Spinner");
    auto& label = Platform::GameObject::Create("Label");
    object.AddComponent<LoadingButtonState>().Configure(&button, {&spinner}, {&label});
    object.SetActive(true);
    // While enabled, the component blocks the button, shows the first group of objects and hides
    // the second.
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(spinner.ActiveSelf());
    EXPECT_FALSE(label.ActiveSelf());
    object.SetActive(false);
    // Disabling gives the button back and hides the spinner again.
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(spinner.ActiveSelf());
}

TEST_F(SmallComponentsTest, DuplicatesListClonesItsTemplateAndTrimsToTheTotal) {
    auto& parent = Platform::GameObject::Create("List");
    auto& first = parent.CreateChild("Item").AddComponent<Platform::Image>();
    // The list starts from the item already in the scene and clones it for the missing ones, under
    // the same parent.
    DuplicatesList<Platform::Image> list("List", {&first});
    std::vector<int> order;
    list.Init(3, [&](Platform::Image&, int i) { order.push_back(i); }, true);
    // The clones are handled before the template. Both exist before the callback touches item 0,
    // so nothing it writes there can be copied into them.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(parent.ChildCount(), 3u);
    // A total of 0 also accepts an empty callback, as there is no item to call it for. The count
    // drops at once, while the objects are gone from the parent after the next frame.
    list.Init(0, {}, false);
    EXPECT_EQ(list.Count(), 0u);
    RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0u) << "the template too";

    Platform::ConsoleCapture capture;
    // An empty starting list is reported when it is built, with the list's name in front so the
    // message can be traced.
    DuplicatesList<Platform::Image> empty("Empty", {});
    EXPECT_EQ(capture.Count("Empty: Set at least 1 item for Duplicates List to clone from!"), 1u);
}

}  // namespace

namespace {

using namespace Wendax::UI;

class ChoosePanelTest : public KitTests::KitTest {};

TEST_F(ChoosePanelTest, PickingAnItemSelectsItAloneAndReportsItsIndex) {
    auto& panelObject = Platform::GameObject::Create("Panel");
    auto& panel = panelObject.AddComponent<ChoosePanel>();
    auto& itemObject = panelObject.CreateChild("Template");
    // The template is inactive while it is put together, and it must still be inactive after the
    // panel has made its items.
    itemObject.SetActive(false);
    auto& stroke = itemObject.AddComponent<Platform::Image>();
    // Gray differs from the white of a picked item, so an item that was never picked can be told
    // apart by its colour.
    stroke.SetColor(Platform::Color::gray);
    itemObject.AddComponent<Platform::RectTransform>();
    auto& button = itemObject.AddComponent<WenButton>();
    auto& icon = itemObject.CreateChild("Icon").AddComponent<Platform::RectTransform>();
    itemObject.AddComponent<ChoosePanelItem>().SetParts(&stroke, &button, &icon);
    panel.SetItemTemplate(&itemObject);
    auto& a = Platform::GameObject::Create("A");
    auto& b = Platform::GameObject::Create("B");
    auto& c = Platform::GameObject::Create("C");
    // One item is made per content object, and the template itself is not counted.
    panel.InitPanel({&a, &b, &c});
    ASSERT_EQ(panel.ItemCount(), 3u);
    EXPECT_FALSE(itemObject.ActiveSelf());
    std::vector<int> picked;
    auto onPicked = panel.OnItemSelected().Subscribe([&](int i) { picked.push_back(i); });
    auto* second = panel.Item(1);
    // The press goes through the clone's own button, so each item must be wired to the panel with
    // its own index.
    second->GetComponent<WenButton>()->Press();
    EXPECT_EQ(picked, std::vector<int>{1});
    auto* secondStroke = second->GetComponent<Platform::Image>();
    EXPECT_EQ(secondStroke->GetColor(), Platform::Color::white);
    // Picking makes the stroke 25 taller than on the items left alone, 322.7 against 297.7.
    EXPECT_FLOAT_EQ(secondStroke->GetComponent<Platform::RectTransform>()->SizeDelta().y, 322.7f);
    auto* firstStroke = panel.Item(0)->GetComponent<Platform::Image>();
    EXPECT_EQ(firstStroke->GetColor(), Platform::Color::gray);
    EXPECT_FLOAT_EQ(firstStroke->GetComponent<Platform::RectTransform>()->SizeDelta().y, 297.7f);
    ASSERT_NE(second->Content(), nullptr);
    // The content must hang directly under its own item's rectangle, so that it moves along with
    // it.
    EXPECT_EQ(second->Content()->GetTransform().Parent(), &second->RectTransform()->GetTransform());
}

}  // namespace

namespace {

using StateChangerTest = KitTests::KitTest;

TEST_F(StateChangerTest, AlphaAndColourSchemeKindsShowAvailability) {
    using namespace Wendax::UI;
    auto& object = Platform::GameObject::Create("Changer");
    auto& image = object.AddComponent<Platform::Image>();
    // Red makes it visible that only the alpha changes below: unavailable is the same red at 0.3,
    // available the full red again.
    image.SetColor(Platform::Color::red);
    auto& alpha = object.AddComponent<UIStateChangerAlpha>();
    alpha.SetGraphic(&image);
    alpha.ChangeState(false);
    EXPECT_EQ(image.GetColor(), Platform::Color::red.WithAlpha(0.3f));
    alpha.ChangeState(true);
    EXPECT_EQ(image.GetColor(), Platform::Color::red);

    auto& schemes = object.AddComponent<Wendax::ColorSchemeComponent>();
    schemes.SetGraphics({&image});
    // A scheme lists one colour for each graphic, so with a single image each scheme has one
    // entry.
    auto active = std::make_shared<Wendax::ColorScheme>(Wendax::ColorScheme{{Platform::Color::green}});
    auto disabled = std::make_shared<Wendax::ColorScheme>(Wendax::ColorScheme{{Platform::Color::gray}});
    auto& changer = object.AddComponent<UIStateChangerColorScheme>();
    changer.Configure(&schemes, active, disabled);
    // The unavailable scheme replaces the whole colour, where the alpha kind kept the red. Only
    // the changer that is called acts, although both drive the same image.
    changer.ChangeState(false);
    EXPECT_EQ(image.GetColor(), Platform::Color::gray);
    changer.ChangeState(true);
    EXPECT_EQ(image.GetColor(), Platform::Color::green);
}

}  // namespace
