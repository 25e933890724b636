/*
 * Builds the scene the input tests run in and feeds it touches on a controlled clock. SetUp puts
 * the camera, the level links and the controller in place and then runs a first frame; the Make
 * methods add objects with colliders on named layers. Down, Move and Up go through Fingers, which
 * sets the touch list before it advances time, so the frame sees the new touches. The list stays
 * as set until the next call replaces it.
 */
#include "game/input/InputTestSupport.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace InputTest {

using Platform::GameObject;
using Platform::Vector3;

void InputSceneTest::SetUp() {
    TestSupport::FrameLoopTest::SetUp();
    Platform::Screen::SetCurrentResolution({1080, 1920, {}});
    auto& cameraObject = GameObject::Create("RoomCamera");
    cameraObject.AddComponent<Platform::Camera>().SetOrthographic(true);
    room = &cameraObject.AddComponent<Game::RoomCamera>();
    room->SetCameraToBounds(Platform::Bounds({0, 0, 0}, {8, 10, 4}));
    // Half the view height is 10 units, so 1920 px / 20 units = 96 px per unit, the factor Px
    // relies on.
    room->SetOrtographicSize(10);
    level.roomCamera = room;
    Game::IInputLevel::SetCurrent(&level);
    Game::ITouchBlockers::SetCurrent(&blockers);
    input = &GameObject::Create("Input").AddComponent<Game::UserInputController>();
    RunFrames(1);
}

void InputSceneTest::TearDown() {
    Platform::Input::Reset();
    TestSupport::FrameLoopTest::TearDown();
}

GameObject& InputSceneTest::MakeObject(const char* name, Vector3 at, const char* layer, Vector3 size) {
    auto& object = GameObject::Create(name);
    object.SetLayer(Platform::LayerMask::NameToLayer(layer));
    object.GetTransform().SetPosition(at);
    object.AddComponent<Platform::BoxCollider>().SetSize(size);
    return object;
}

TestShelf& InputSceneTest::MakeShelf() { return Make<TestShelf>("Floor", {0, 0, 5}, "Shelf", {100, 100, 0.1f}); }

TestBox& InputSceneTest::MakeBox(Vector3 at, TestShelf& shelf) {
    auto& box = Make<TestBox>("Box", at, "Box");
    box.snap.shelf = &shelf;
    box.snap.snapPosition = at;
    box.snap.cellsArea = {{1, 1}, {2, 2}};
    return box;
}

void InputSceneTest::Up(Platform::Vector2 at, double ms) {
    Fingers({{0, at, Platform::TouchPhase::Ended}}, ms);
    // The ended touch lasts for this one step; later frames must see no finger.
    Platform::Input::SetTouches({});
}

void InputSceneTest::Fingers(std::vector<Platform::Touch> touches, double ms) {
    Platform::Input::SetTouches(std::move(touches));
    Advance(ms);
}

// Rounds up to whole frames: 50 ms runs three frames, 60 ms in all, and zero runs none.
void InputSceneTest::Hold(double ms) {
    for (double done = 0; done < ms - 1e-9; done += FrameMs) Advance(FrameMs);
}

}  // namespace InputTest
