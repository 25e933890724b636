// The HUD's recycling button: shown where asked once recycling is unlocked, sliding in and out,
// shown for the flights of resources collected in the world, the no-internet notice while
// recycling is unavailable, and the open lesson.
#include "recycling/UIRecyclingController.h"

#include <gtest/gtest.h>

#include "RecyclingTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/NoInternetConnectionPopup.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;

// The tests drive the button both directly and through the recycling controller, then read two
// things about it: whether its object is active and where its rect is anchored. The two are
// separate, because a button that is sliding out has already left its place but is still active.
class UIRecyclingControllerTest : public RecyclingTests::ScreenTest {
protected:
    Platform::GameObject& ButtonObject() const { return button->ButtonRect()->GetGameObject(); }
    // Reads the object's own active flag, so it stays true through the whole slide out and turns
    // false only when the object is switched off.
    bool Shown() const { return ButtonObject().ActiveSelf(); }
};

TEST_F(UIRecyclingControllerTest, TheButtonShowsOnlyOnceUnlockedAndSlidesInAndOut) {
    Step();
    button->SetRecyclingButtonVisible(true, false);
    EXPECT_FALSE(Shown()) << "recycling is locked";
    // No second request is made between the unlock and the check, so the unlock alone has to bring
    // the button up.
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    EXPECT_TRUE(Shown()) << "the unlock shows it";
    EXPECT_TRUE(StepUntil([&] { return button->ButtonRect()->AnchoredPosition() == Platform::Vector2(0, 0); }));

    button->SetRecyclingButtonVisible(false, true);
    EXPECT_TRUE(Shown()) << "sliding out";
    // The object goes inactive at the end of the slide, so the offset checked next is its resting
    // place off screen and not a point on the way.
    EXPECT_TRUE(StepUntil([&] { return !Shown(); }));
    EXPECT_EQ(button->ButtonRect()->AnchoredPosition(), UIRecyclingController::HiddenButtonOffset);
    button->SetRecyclingButtonVisible(true, false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(button->ButtonRect()->AnchoredPosition(), Platform::Vector2(0, 0)) << "at once";
}

TEST_F(UIRecyclingControllerTest, UnavailableRecyclingOpensTheNoInternetNotice) {
    Step();
    button->OpenRecyclingScreen();
    // The notice takes some frames to appear, so it is polled for; the recycling screen must not
    // have opened in its place.
    EXPECT_TRUE(StepUntil([] { return Wendax::UIScreenLayout::FindScreen<NoInternetConnectionPopup>() != nullptr; }));
    EXPECT_EQ(RecyclingScreen::Current(), nullptr);
}

TEST_F(UIRecyclingControllerTest, WorldResourcesShowTheButtonUntilTheirLastFlightAndAHideAtOnceEndsTheCount) {
    Step();
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    // Amounts of 3 and 2 give a count of 2: a flight is counted for each call, not for each unit
    // collected.
    Controller().AddRecyclingResource(Currency::Paper, 3, Platform::Vector2{540, 960}, "test");
    Controller().AddRecyclingResource(Currency::Metal, 2, Platform::Vector2{300, 900}, "test");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(button->FlyingResourceCount(), 2);
    ASSERT_TRUE(StepUntil([&] { return button->FlyingResourceCount() == 0; }));
    EXPECT_TRUE(StepUntil([&] { return !Shown(); })) << "hidden after the last flight";

    // A hide at once mid-flight: the count is 0 and the late flight ends change nothing.
    Controller().AddRecyclingResource(Currency::Paper, 3, Platform::Vector2{540, 960}, "test");
    EXPECT_EQ(button->FlyingResourceCount(), 1);
    // The flight is still counted here. Asking for the button and then hiding it without a slide
    // takes the count from 1 to 0 at once, with no frame in between.
    button->SetRecyclingButtonVisible(true, false);
    button->SetRecyclingButtonVisible(false, false);
    EXPECT_EQ(button->FlyingResourceCount(), 0);
    EXPECT_FALSE(Shown());
    // The dropped flight gets 300 frames to finish. If its end still lowered the count it would
    // read -1.
    for (int frame = 0; frame < 300; ++frame) Step();
    EXPECT_EQ(button->FlyingResourceCount(), 0);
    EXPECT_FALSE(Shown());
}

TEST_F(UIRecyclingControllerTest, TheOpenLessonEndsAtTheTouchAndTheScreenOpensNotInteractable) {
    Step();
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    button->SetRecyclingButtonVisible(true, false);
    int opened = 0;
    recycling->Link().ShowOpenRecyclingScreenTutorial([&] { ++opened; });
    for (int frame = 0; frame < 20; ++frame) Step();
    Press(button->ButtonRect()->GetComponent<Wendax::UI::WenButton>());
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(StepUntil([&] { return Screen() != nullptr; }));
    EXPECT_FALSE(Screen()->Interactable()) << "the lesson goes on on the screen";
    // The screen is already open, so this second press only checks that the lesson's callback is
    // not called again.
    Press(button->ButtonRect()->GetComponent<Wendax::UI::WenButton>());
    EXPECT_EQ(opened, 1) << "once";
}

TEST_F(UIRecyclingControllerTest, TheLabelStaysClearOfTheScreensEdge) {
    Step();
    Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    button->SetRecyclingButtonVisible(true, false);
    Step();
    auto* label = ButtonObject().Find("Label");
    ASSERT_NE(label, nullptr);
    auto* canvas = ButtonObject().GetComponentInParent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const auto screen = canvas->GetComponent<Platform::RectTransform>()->GetRect();
    // The label's rect is converted into the canvas's space so that its edges can be compared with
    // the canvas's own rect; the 0.01 allows for float rounding.
    const auto area = label->GetComponent<Platform::RectTransform>()->RectIn(*canvas->GetComponent<Platform::RectTransform>());
    EXPECT_LE(area.XMax(), screen.XMax() - UIRecyclingController::LabelMargin + 0.01f) << "clear of the right edge";
    EXPECT_GE(area.XMin(), screen.XMin());
}

}  // namespace
