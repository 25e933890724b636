// The input controller: what blocks a touch, the switches and saved states, the states after a
// touch, input disabled for a time (a finger lifted meanwhile still ends its drag), the sponge,
// the shortcut keys, and the screenshot mode.
#include "game/input/UserInputController.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/input/InputTestSupport.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "ui/screens/IUIScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using Game::GestureState;
using Game::UserInputController;
using InputTest::Count;
using InputTest::TestClickable;
using InputTest::TestStuff;
using Platform::KeyCode;
using Platform::Vector2;
using Platform::Vector3;

// Stands in for an open screen. It holds the order and plane distance it is given and reports them
// back, both zero until set.
class FakeScreen : public Wendax::IUIScreen {
public:
    int Order() const override { return _order; }
    void SetOrder(int order) override { _order = order; }
    float PlaneDistance() const override { return _distance; }
    void SetPlaneDistance(float distance) override { _distance = distance; }

private:
    int _order = 0;
    float _distance = 0;
};

// A sponge whose object and particle effect are lent by the test through plain pointers. Both are
// null until set, and neither is owned here. It counts the sound requests instead of playing
// anything.
class TestSponge : public Game::ISponge {
public:
    Platform::GameObject* object = nullptr;
    Platform::ParticleSystem* fx = nullptr;
    int sounds = 0;
    Platform::GameObject* Sponge() const override { return object; }
    Platform::ParticleSystem* SpongeFx() const override { return fx; }
    void PlayCleanDirt() override { ++sounds; }
};

class UserInputControllerTest : public InputTest::InputSceneTest {
protected:
    // Takes the state of each gesture in list order, so two snapshots can be compared as whole
    // vectors and a change in any one gesture shows.
    std::vector<GestureState> States() const {
        std::vector<GestureState> states;
        for (const auto* gesture : input->GestureList()) states.push_back(gesture->State());
        return states;
    }
};

TEST_F(UserInputControllerTest, TheElevenGesturesComeInArbitrationOrderWithTheRoomCamerasCamera) {
    // Holds the addresses of the controller's own gesture members. Comparing pointers shows that
    // the list refers to those very objects and fixes their order, which a check by type or state
    // would not.
    const std::vector<const Game::IUserGesture*> order = {&input->DragInvalidStuff, &input->Tap,        &input->Touching,
                                                          &input->Click,            &input->DragStuff,  &input->LateClick,
                                                          &input->DoubleClick,      &input->Drag,       &input->DragCamera,
                                                          &input->ZoomCamera,       &input->TapAndHold};
    // A fatal check, because the loop below indexes the gesture list by the size of the expected
    // one.
    ASSERT_EQ(order.size(), input->GestureList().size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], input->GestureList()[i]) << i;
        EXPECT_EQ(input, input->GestureList()[i]->UserInput());
    }
    EXPECT_EQ(room->RealCamera(), input->Camera());
    EXPECT_EQ(room, input->RoomCamera());
    EXPECT_EQ(&input->DragStuff, &input->DragStuffGesture());
    // Before any touch, each gesture is enabled but idle, which is the Impossible state and not
    // Disabled.
    EXPECT_EQ(std::vector<GestureState>(11, GestureState::Impossible), States());
}

// Runs one tap through each kind of obstacle. A blocked touch must leave no trace at all: no touch
// in progress, no first-finger event, no gesture made possible and no call on the object under it.
TEST_F(UserInputControllerTest, ATouchOverAScreenTheShadeOrABlockerReachesNoGesture) {
    auto& clickable = Make<TestClickable>("Stain", {0, 0, 0}, "Default");
    int downs = 0;
    auto subscription = input->OnFirstFingerDown.Subscribe([&] { ++downs; });
    FakeScreen screen;
    struct Case {
        const char* name;
        bool screenOpen, shade;
        float blockLeftOf;
        bool honourBlockers;
        bool reaches;
    };
    // The same touch point is used in each case. A limit of 2000 covers it and a limit of 100 does
    // not, so the last two rows tell a blocker that is ignored by the switch from one that is
    // honoured but lies elsewhere.
    const Case cases[] = {
        {"nothing in the way", false, false, -1, true, true},
        {"a screen is open", true, false, -1, true, false},
        {"the tutorial shade is up", false, true, -1, true, false},
        {"over a touch blocker", false, false, 2000, true, false},
        {"a blocker, not honoured", false, false, 2000, false, true},
        {"a blocker elsewhere", false, false, 100, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object and the counter are shared by all cases, so both start again from nothing
        // here.
        clickable.calls.clear();
        downs = 0;
        if (c.screenOpen) Wendax::UIScreenLayout::AddScreen(screen);
        blockers.shade = c.shade;
        blockers.blockLeftOf = c.blockLeftOf;
        input->EnableTouchBlockers = c.honourBlockers;
        Down(Px({0, 0, 0}));
        EXPECT_EQ(c.reaches, input->TouchInProgress());
        // Read while the finger is still down. After the release an accepted click would be
        // Impossible as well, and the two outcomes would look alike.
        EXPECT_EQ(c.reaches ? GestureState::Possible : GestureState::Impossible, input->Click.State());
        Up(Px({0, 0, 0}));
        EXPECT_EQ(c.reaches ? 1 : 0, downs);
        EXPECT_EQ(c.reaches ? (InputTest::Calls{"Down", "Up", "Click"}) : InputTest::Calls{}, clickable.calls);
        // The layout is reached through static calls and so outlives the case. A screen left in it
        // would block the touches of the cases that follow.
        if (c.screenOpen) Wendax::UIScreenLayout::RemoveScreen(screen);
        Hold(1000);
    }
}

// Saves with two gestures disabled, changes the switches in both directions, and restores. The
// restore has to switch off what was switched on and switch on what was switched off.
TEST_F(UserInputControllerTest, SavedStatesComeBackDisabledOnesIncluded) {
    input->SetEnableInvalidStuffMode(false);
    input->EnableDrag(false);
    EXPECT_FALSE(input->EnableInvalidStuffMode());
    input->SaveProperties();
    const auto saved = States();

    input->EnableStuffDrag(true);
    input->EnableDrag(true);
    input->EnableCameraDragAndZoom(false);
    // This switch leaves the item gestures Possible even though no finger is down, while
    // SetEnableInvalidStuffMode at the end of the test leaves its gesture Impossible.
    EXPECT_EQ(GestureState::Possible, input->DragInvalidStuff.State()) << "switching item drag on also enables the invalid-item mode";
    EXPECT_EQ(GestureState::Possible, input->DragStuff.State());
    EXPECT_EQ(GestureState::Disabled, input->DragCamera.State());
    EXPECT_EQ(GestureState::Disabled, input->ZoomCamera.State());
    // A whole touch runs between saving and restoring. It moves the enabled gestures through their
    // states, so the saved ones must be kept apart from the live ones.
    TapAt(Px({0, 0, 0}));
    input->RestoreProperties();
    // Compares the complete list, so the camera drag and zoom, disabled after the save, must be
    // back to Impossible too.
    EXPECT_EQ(saved, States());
    EXPECT_EQ(GestureState::Disabled, input->DragInvalidStuff.State());
    EXPECT_EQ(GestureState::Disabled, input->Drag.State());

    input->SetEnableInvalidStuffMode(true);
    EXPECT_EQ(GestureState::Impossible, input->DragInvalidStuff.State()) << "enabled and idle";
}

TEST_F(UserInputControllerTest, AfterAFingerUpEveryEnabledGestureIsImpossibleAndDisabledOnesStayDisabled) {
    auto& item = Make<TestStuff>("Vase", {2, 0, 0}, "Stuff");
    Make<InputTest::TestHoldable>("Door", {0, 3, 0}, "Default");
    input->EnableDrag(false);
    // One touch on an item, one on a holdable object and one on empty space, so that different
    // gestures take the touch and each way of ending it is covered.
    const Vector2 touches[] = {Px({2, 0, 0}), Px({0, 3, 0}), Px({-3, -3, 0})};
    for (const Vector2 at : touches) {
        Down(at);
        // The 30 px move turns the touch on the item into a drag, so the release has a running
        // gesture to end and not just an idle one.
        Move(at + Vector2(30, 0));
        EXPECT_EQ(GestureState::Disabled, input->Drag.State());
        Up(at + Vector2(30, 0));
        for (const auto* gesture : input->GestureList())
            EXPECT_EQ(gesture == &input->Drag ? GestureState::Disabled : GestureState::Impossible, gesture->State());
        Hold(1000);
    }

    // Switched on during a touch, the item gestures join its later events.
    input->EnableStuffDrag(false);
    Down(Px({2, 0, 0}));
    // The two calls come from the first touch of the loop, its start and its stop. With item drag
    // off, pressing on the item again must not add a third.
    EXPECT_TRUE(item.calls.size() == 2) << "only the first touch picked it up";
    input->EnableStuffDrag(true);
    // One frame with the finger still down is enough for the gesture to join in; no new press is
    // needed.
    Hold(FrameMs);
    EXPECT_EQ(GestureState::Possible, input->DragStuff.State());
    Up(Px({2, 0, 0}));
    EXPECT_EQ(GestureState::Impossible, input->DragStuff.State());
}

// Covers an ordinary item and then a box, whose shelf cells are freed while it is carried and must
// be taken again at the drop.
TEST_F(UserInputControllerTest, AFingerLiftedWhileInputIsDisabledStillEndsItsDragWhenInputComesBack) {
    auto& shelf = MakeShelf();
    auto& item = Make<TestStuff>("Vase", {2, 0, 0}, "Stuff");
    auto& box = MakeBox({-2, 0, 0}, shelf);

    Down(Px({2, 0, 0}));
    Move(Px({2, 0, 0}) + Vector2(30, 0));
    // Half a second starts in mid-drag. The release comes inside it, and 200 ms later the item is
    // still held; after 400 ms more, 600 in all, input is back and the missed release is acted on.
    input->DisableInputForTime(0.5f);
    EXPECT_FALSE(input->Enabled());
    Up(Px({2, 0, 0}) + Vector2(30, 0));
    Hold(200);
    EXPECT_EQ((InputTest::Calls{"StartDrag"}), item.calls) << "held while input is off";
    Hold(400);
    EXPECT_TRUE(input->Enabled());
    EXPECT_EQ((InputTest::Calls{"StartDrag", "StopDrag"}), item.calls) << "dropped when input came back";
    EXPECT_FALSE(input->TouchInProgress());

    Down(Px({-2, 0, 0}));
    Move(Px({-2, 0, 0}) + Vector2(0, 30));
    // Picking up the box has freed its cells once. From here on the shelf is one occupy short
    // until the drag ends.
    EXPECT_EQ(1, shelf.frees);
    input->DisableInputForTime(0.5f);
    Up(Px({-2, 0, 0}) + Vector2(0, 30));
    Hold(600);
    // The shelf counts only snaps that name it, so this one occupy balances the free above and the
    // box's cells are filled again.
    EXPECT_EQ(1, shelf.occupies) << "no box area left freed";
    EXPECT_EQ(1, Count(box.calls, "StopDrag"));
    for (const auto* gesture : input->GestureList()) EXPECT_EQ(GestureState::Impossible, gesture->State());
}

TEST_F(UserInputControllerTest, InputDisabledForHalfASecondIgnoresTouchesThenTakesThemAgain) {
    auto& clickable = Make<TestClickable>("Stain", {0, 0, 0}, "Default");
    // The first tap comes 100 ms into the half second and is dropped for good, not queued: after
    // another 400 ms the calls show the second tap alone.
    input->DisableInputForTime(0.5f);
    Hold(100);
    TapAt(Px({0, 0, 0}));
    EXPECT_TRUE(clickable.calls.empty());
    Hold(400);
    TapAt(Px({0, 0, 0}));
    EXPECT_EQ((InputTest::Calls{"Down", "Up", "Click"}), clickable.calls);
}

// Follows the sponge through one touch: off while ShowSponge is unset, shown under the finger at
// the press, sounding on a long enough move, and hidden at the release.
TEST_F(UserInputControllerTest, TheSpongeFollowsTheFingerSoundsOnMovesAndHidesAtRelease) {
    auto& spongeObject = Platform::GameObject::Create("Sponge");
    spongeObject.SetActive(false);
    TestSponge sponge;
    sponge.object = &spongeObject;
    sponge.fx = &spongeObject.AddComponent<Platform::ParticleSystem>();
    Game::ISponge::SetCurrent(&sponge);

    TapAt(Px({0, 0, 0}));
    EXPECT_FALSE(spongeObject.ActiveSelf()) << "only while ShowSponge is set";

    input->ShowSponge = true;
    input->SetSpongeOrientation(Game::StainOrientation::Floor);
    // Two rotated axes are compared instead of the quaternions themselves. Forward and up together
    // fix the orientation, and a quaternion and its negative, which mean the same turn, both pass.
    const auto turned = spongeObject.GetTransform().Rotation(), expected = Platform::Quaternion::Euler(0, -33, -12);
    EXPECT_LT((turned * Vector3::forward - expected * Vector3::forward).Magnitude(), 1e-4f);
    EXPECT_LT((turned * Vector3::up - expected * Vector3::up).Magnitude(), 1e-4f);
    const Vector2 at = Px({1, 1, 0});
    Down(at);
    EXPECT_TRUE(spongeObject.ActiveSelf());
    EXPECT_TRUE(sponge.fx->IsPlaying());
    // The press was made at the screen point of (1, 1, 0), so the sponge must be back at x = 1 and
    // y = 1 in the world. Its depth is left unchecked.
    const Vector3 world = spongeObject.GetTransform().Position();
    EXPECT_NEAR(1.0f, world.x, 1e-4f);
    EXPECT_NEAR(1.0f, world.y, 1e-4f);
    EXPECT_EQ(0, sponge.sounds) << "no sound where it appears";
    Move(at + Vector2(2, 0));
    EXPECT_EQ(0, sponge.sounds) << "2 px is not enough";
    // This point is 5 px from the press and 3 px from the last move, and brings exactly one sound.
    Move(at + Vector2(5, 0));
    EXPECT_EQ(1, sponge.sounds);
    Up(at + Vector2(5, 0));
    EXPECT_FALSE(spongeObject.ActiveSelf());
}

TEST_F(UserInputControllerTest, SpaceAndTheNumberKeysAskTheLevelToAutoComplete) {
    // Escape stands between the accepted keys to show that other keys are passed over and that the
    // order of the rest is kept.
    const KeyCode keys[] = {KeyCode::Space, KeyCode::Alpha3, KeyCode::Escape, KeyCode::Alpha5};
    for (const KeyCode key : keys) {
        Platform::Input::PressKey(key);
        // A frame runs while the key is down and another after it is up, so that each press is
        // seen as a separate one.
        RunFrames(1);
        Platform::Input::ReleaseKey(key);
        RunFrames(1);
    }
    EXPECT_EQ((std::vector<KeyCode>{KeyCode::Space, KeyCode::Alpha3, KeyCode::Alpha5}), level.autoCompletes);
}

TEST_F(UserInputControllerTest, AScreenshotSceneTakesNoInputAndAnOwnCameraWins) {
    auto& ownCamera = Platform::GameObject::Create("Own camera").AddComponent<Platform::Camera>();
    // The query is shared by all controllers, so it is cleared again before the second one is
    // made; otherwise that one would take no input either.
    Game::SetRoomScreenshotModeQuery([] { return true; });
    auto& still = Platform::GameObject::Create("Still").AddComponent<UserInputController>();
    RunFrames(1);
    EXPECT_EQ(nullptr, still.InputActions());
    Game::SetRoomScreenshotModeQuery(nullptr);
    auto& own = Platform::GameObject::Create("Own").AddComponent<UserInputController>();
    // Set before the controller's first frame, so that its set-up finds a camera already there and
    // keeps it in place of the room camera.
    own.camera = &ownCamera;
    RunFrames(1);
    EXPECT_NE(nullptr, own.InputActions());
    EXPECT_EQ(&ownCamera, own.Camera());
}

}  // namespace
