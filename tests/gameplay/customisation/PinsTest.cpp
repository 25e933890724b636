// Screen pins on the shipped level canvas: the pin manager's push apart per kind, the zoom scale
// of the kinds, the room pin's lock text, the pop of a Done pin, clicks while hidden, and a
// canvas without a template.
#include <gtest/gtest.h>

#include "CustomisationTestSupport.h"
#include "economy/Utils.h"
#include "gameplay/customisation/PinManager.h"
#include "gameplay/customisation/UiPin.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::UiPin;
using Platform::Vector2;
using Platform::Vector3;

// Drives the pin manager of the shipped level canvas and reads back what each pin shows. Camera,
// hud and manager come from the base fixture; a test asks the manager for pins, shows them, runs
// frames and then reads offsets, scales or child objects. Offsets and zoom scales change only when
// a frame runs, while lock text, visibility and the first scale of a pop are checked straight
// after the call.
class PinsTest : public CustomisationTests::LevelWithHudTest {
protected:
    /// A shown object pin whose link lies `canvasX` canvas units right of the world origin's point.
    UiPin& PinAt(float canvasX) {
        // Projects the world origin and the point one unit along x; their distance is the number
        // of canvas units per world unit. If it were 50, canvasX = 100 would put the link at x =
        // 2. The result holds for the zoom at the time of the call, so change the camera size
        // afterwards only for a pin at 0.
        const auto origin = Game::Utils::WorldSpaceToCanvasSpace(*camera, *hud->Canvas(), {0, 0, 0});
        const auto unit = Game::Utils::WorldSpaceToCanvasSpace(*camera, *hud->Canvas(), {1, 0, 0});
        auto* pin = manager->NewUiPin({canvasX / (unit.x - origin.x), 0, 0});
        EXPECT_TRUE(pin);
        pin->ShowPin(UiPin::PinType::Brush);
        return *pin;
    }
};

TEST_F(PinsTest, OverlappingPinsOfAKindPushApartEachFrameFromWhereTheyWerePlaced) {
    // Three groups: two pins 100 units apart, a hidden one exactly on the left pin, and a pair
    // sharing one point 1000 units away. That is well beyond the push distance of 150, so the pair
    // cannot disturb the others.
    auto& left = PinAt(0);
    auto& right = PinAt(100);
    auto& hidden = PinAt(0);
    hidden.HidePin();
    auto& sameA = PinAt(-1000);
    auto& sameB = PinAt(-1000);

    RunFrames(1);  // placed; nothing was placed to push from yet
    EXPECT_EQ(left.UIOffset(), Vector2{});
    RunFrames(1);
    // m = 150, k = 0.1: half the overlap of 50, times 0.1, each way.
    EXPECT_NEAR(left.UIOffset().x, -2.5f, 1e-3f);
    EXPECT_NEAR(right.UIOffset().x, 2.5f, 1e-3f);
    EXPECT_NEAR(left.UIOffset().y, 0.0f, 1e-3f);
    EXPECT_EQ(hidden.UIOffset(), Vector2{}) << "a hidden pin is not pushed and pushes nothing";
    EXPECT_EQ(sameA.UIOffset(), Vector2{}) << "pins at one point have no direction to push along";
    EXPECT_EQ(sameB.UIOffset(), Vector2{});

    // The offset of the second frame must be kept and added to. If each frame computed the offset
    // afresh, it would stay at -2.5 and the strict comparison would fail.
    RunFrames(1);
    EXPECT_LT(left.UIOffset().x, -2.5f) << "the pushes add up from frame to frame";
}

TEST_F(PinsTest, RoomAndOfficePinsAreSeparatedWithinTheirOwnKindOnly) {
    auto& objectPin = PinAt(0);
    auto* roomPin = manager->NewUiRoomPin({});
    ASSERT_TRUE(roomPin);
    roomPin->ShowPin();
    RunFrames(3);
    EXPECT_EQ(objectPin.UIOffset(), Vector2{});
    EXPECT_EQ(roomPin->UIOffset(), Vector2{});
}

TEST_F(PinsTest, PinsScaleWithTheRoomCameraZoom) {
    struct Case {
        float size, pin, office;
    };
    // Sizes 4 and 30 lie outside the range 6 to 15 and give the same scales as its ends. 10.5 is
    // halfway: 0.9 - 0.5 * 0.25 = 0.775 for a pin and 2 - 0.5 * 1 = 1.5 for an office pin.
    for (const Case c : {Case{4, 0.9f, 2}, Case{6, 0.9f, 2}, Case{10.5f, 0.775f, 1.5f}, Case{15, 0.65f, 1}, Case{30, 0.65f, 1}}) {
        EXPECT_NEAR(UiPin::PinScale(c.size), c.pin, 1e-5f) << c.size;
        EXPECT_NEAR(Game::UiOfficePin::PinScale(c.size), c.office, 1e-5f) << c.size;
    }
    auto& pin = PinAt(0);
    auto* office = manager->NewUiOfficePin({});
    ASSERT_TRUE(office);
    office->ShowPin();
    camera->SetOrthographicSize(10.5f);
    RunFrames(1);
    EXPECT_NEAR(pin.GetTransform().LocalScale().x, 0.775f, 1e-5f);
    EXPECT_NEAR(office->GetTransform().LocalScale().y, 1.5f, 1e-5f);
}

TEST_F(PinsTest, RoomPinLockTextShowsOnlyWhenLockedButAlwaysCarriesTheLevel) {
    auto* pin = manager->NewUiRoomPin({});
    ASSERT_TRUE(pin);
    auto* text = pin->GetGameObject().Find("LockedPinContent/LockTxt");
    ASSERT_TRUE(text);
    pin->SetLockedState(false, 5);
    EXPECT_FALSE(pin->IsLocked());
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_EQ(text->GetComponent<Platform::Text>()->GetText(), "Lv 5");
    // Builds on the call before: "Lv 5" can still be read here only because the unlocked call
    // wrote it while the text was hidden.
    pin->SetLockedState(true, 0);
    EXPECT_TRUE(pin->IsLocked());
    EXPECT_FALSE(text->ActiveSelf()) << "no level to show";
    EXPECT_EQ(text->GetComponent<Platform::Text>()->GetText(), "Lv 5") << "level 0 writes nothing";
    pin->SetLockedState(true, 7);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(text->GetComponent<Platform::Text>()->GetText(), "Lv 7");
}

TEST_F(PinsTest, DonePopsFromDoubleSizeOnlyRightAfterWork) {
    // Read with no frame in between, this is the scale the pop starts from, which tells the two
    // pops apart: 0 for the plain one, 2 for the one after work.
    auto container = [](UiPin& pin) { return pin.GetGameObject().Find("Container")->GetTransform().LocalScale().x; };
    auto* fresh = manager->NewUiPin({});
    fresh->ShowPin(UiPin::PinType::Done);
    EXPECT_EQ(container(*fresh), 0.0f) << "a fresh pin plays the plain pop";
    fresh->ShowPin(UiPin::PinType::Done);
    EXPECT_EQ(container(*fresh), 0.0f) << "Done again plays the plain pop";

    auto* worked = manager->NewUiPin({});
    worked->ShowPin(UiPin::PinType::Custom);
    worked->ShowPin(UiPin::PinType::Done);
    EXPECT_EQ(container(*worked), 2.0f);
    EXPECT_TRUE(worked->GetGameObject().Find("Container/CompletedIcon")->ActiveSelf());
    EXPECT_FALSE(worked->GetGameObject().Find("Container/BlueBg")->ActiveSelf());
    for (int i = 0; i < 10; ++i) Advance(100);
    EXPECT_NEAR(container(*worked), 1.0f, 0.05f) << "settles, then bounces gently";
}

TEST_F(PinsTest, AHiddenPinIgnoresClicks) {
    auto& pin = PinAt(0);
    int clicks = 0;
    // The handler refers to a local counter and is never unsubscribed, so the button must not be
    // raised once this test body has ended.
    pin.Clicked.SubscribeForever([&] { ++clicks; });
    auto* button = pin.GetComponent<Wendax::UI::WenButton>();
    ASSERT_TRUE(button);
    // Raises the click event directly instead of pressing the button, so the second raise shows
    // that the pin itself drops the click while hidden.
    button->OnClick().Raise();
    EXPECT_EQ(clicks, 1);
    pin.HidePin();
    button->OnClick().Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PinsTest, AKindWithoutTemplateMakesNoPins) {
    auto& root = Platform::GameObject::Create("Canvas");
    auto& holder = root.CreateChild("PinManager");
    // Only the object pin's template exists under the holder, and it is in place before Install
    // runs. The other two kinds must then return null instead of a pin.
    holder.CreateChild(Game::PinManager::UiPinTemplateName);
    Game::PinManagerTemplate::Install(root);
    auto* other = holder.GetComponent<Game::PinManager>();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->NewUiPin({}));
    EXPECT_FALSE(other->NewUiRoomPin({}));
    EXPECT_FALSE(other->NewUiOfficePin({}));
}

}  // namespace
