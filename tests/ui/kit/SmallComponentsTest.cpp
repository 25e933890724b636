// The toggle, the safe area, the loading state of a button and the list of cloned views.
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/SafeArea.h"
#include "ui/kit/SmallComponents.h"
#include "ui/kit/WenToggle.h"

namespace {

using namespace Wendax::UI;
using Platform::Vector2;

class SmallComponentsTest : public KitTests::KitTest {
protected:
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
    toggle.SetParts(&knob, &back, nullptr);
    toggle.SetLook({10, 0, 0}, {-10, 0, 0}, Platform::Color::green, Platform::Color::red);
    int changes = 0;
    auto listener = toggle.OnValueChangedListener([&](bool) { ++changes; });
    toggle.InitWith(false);
    EXPECT_EQ(changes, 0) << "the current value runs no handler";
    EXPECT_EQ(knob.GetTransform().LocalPosition(), Platform::Vector3(-10, 0, 0));
    auto click = Pointer();
    toggle.OnPointerClick(click);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(_audio->sfx.empty()) << "the first change is silent";
    EXPECT_TRUE(_haptics->feedback.empty());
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

    Platform::Screen::SetSafeArea(Platform::Rect(0, 50, 1080, 1790));  // a notch of 80 on top
    area.UpdateRectTransform();
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 50));
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, -80));
    area.SetIgnore(true, false, false, false);
    area.SetExpand({0, 0, 0, 200}, 2);
    area.UpdateRectTransform();
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0)) << "an expand larger than the inset leaves 0";
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, 0)) << "the ignored top stays at the edge";

    Platform::ConsoleCapture capture;
    auto& lonely = Platform::GameObject::Create("Lonely");
    lonely.AddComponent<Platform::RectTransform>();
    lonely.AddComponent<SafeArea>().UpdateRectTransform();
    EXPECT_GE(capture.Count("Cannot find canvas in parent."), 2u) << "on creation, enabling and the call";
}

TEST_F(SmallComponentsTest, LoadingStateHoldsTheButtonWhileEnabled) {
    auto& object = Platform::GameObject::Create("Loading");
    object.SetActive(false);
    auto& button = Platform::GameObject::Create("Button").AddComponent<WenButton>();
    auto& spinner = Platform::GameObject::Create("Spinner");
    auto& label = Platform::GameObject::Create("Label");
    object.AddComponent<LoadingButtonState>().Configure(&button, {&spinner}, {&label});
    object.SetActive(true);
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(spinner.ActiveSelf());
    EXPECT_FALSE(label.ActiveSelf());
    object.SetActive(false);
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(spinner.ActiveSelf());
}

TEST_F(SmallComponentsTest, DuplicatesListClonesItsTemplateAndTrimsToTheTotal) {
    auto& parent = Platform::GameObject::Create("List");
    auto& first = parent.CreateChild("Item").AddComponent<Platform::Image>();
    DuplicatesList<Platform::Image> list("List", {&first});
    std::vector<int> order;
    list.Init(3, [&](Platform::Image&, int i) { order.push_back(i); }, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(parent.ChildCount(), 3u);
    list.Init(0, {}, false);
    EXPECT_EQ(list.Count(), 0u);
    RunFrames(1);
    EXPECT_EQ(parent.ChildCount(), 0u) << "the template too";

    Platform::ConsoleCapture capture;
    DuplicatesList<Platform::Image> empty("Empty", {});
    EXPECT_EQ(capture.Count("Empty: Set at least 1 item for Duplicates List to clone from!"), 1u);
}

}  // namespace
