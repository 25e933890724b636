#pragma once
// A level scene for the input controller's tests: a room camera framing an 8 x 10 room at the
// origin (96 pixels per world unit, screen centre = world origin), a controller, and recording
// targets (items, boxes, a floor grid shelf, clickables, hold targets) placed by world position.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/camera/RoomCamera.h"
#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "game/input/InputLinks.h"
#include "game/input/ShelfTestSupport.h"
#include "game/input/UserInputController.h"
#include "platform/input/Touch.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace InputTest {

using Calls = std::vector<std::string>;
inline int Count(const Calls& calls, const std::string& call) { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

/// An item that notes every call the gestures make.
class TestStuff : public Platform::Component, public Game::IStuff {
public:
    bool draggable = true;
    bool withRoot = false;
    bool invalid = false;
    int updates = 0;
    Calls calls;

    Platform::Transform& StuffTransform() const override { return GetTransform(); }
    bool CanBeDraggedNow() const override { return draggable; }
    bool DraggedWithRootStuff() const override { return withRoot; }
    bool ShownInvalid() const override { return invalid; }
    Platform::Bounds GetVisibleBounds() const override { return {GetTransform().Position() + Platform::Vector3(0, 1, 0), {1, 1, 1}}; }
    void StartDrag(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override { calls.push_back("StartDrag"); }
    void DragUpdate(Platform::Vector2, Platform::Vector3, const Platform::Camera&) override { ++updates; }
    void StopDrag(const Platform::Camera&, bool) override { calls.push_back("StopDrag"); }
    void OnTapAndHolded() override { calls.push_back("Held"); }
};

/// A floor grid shelf: every box search finds the hit point.
class TestShelf : public CountingShelf, public Game::IGridShelf {
public:
    TestShelf() : CountingShelf("Floor") {}
    bool wall = false;
    int searches = 0;

    bool IsWallShelf() const override { return wall; }
    std::optional<Game::SnapResult> LookForSnap(Platform::Vector3 point, const Game::PossibleRotation&, const Game::SnapSettings&) override {
        ++searches;
        Game::SnapResult snap;
        snap.shelf = this;
        snap.snapPosition = point;
        return snap;
    }
    using CountingShelf::LookForSnap;
};

/// Pointer and click calls of a clickable, as "Down", "Up", "Click".
class ClickRecorder : public virtual Game::IClickableBase {
public:
    bool clickable = true;
    Calls calls;
    Platform::Vector2 clickedAt;

    void OnPointerDown(Platform::Vector2) override { calls.push_back("Down"); }
    void OnPointerUp(Platform::Vector2) override { calls.push_back("Up"); }
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3) override {
        calls.push_back("Click");
        clickedAt = screenPos;
    }
    bool CanBeClicked() const override { return clickable; }
};

class TestClickable : public Platform::Component, public Game::IClickable, public ClickRecorder {};

/// A box: clickable and draggable over the grid shelf it stands on.
class TestBox : public Platform::Component, public Game::IDragable, public Game::IClickable, public ClickRecorder {
public:
    Game::SnapResult snap;
    bool draggable = true;

    Platform::Collider* Collider() const override { return GetComponent<Platform::BoxCollider>(); }
    const Game::SnapResult& CurrentSnap() const override { return snap; }
    void SetCurrentSnap(const Game::SnapResult& value) override { snap = value; }
    const Game::SnapSettings* LookForSnapSettings() const override { return nullptr; }
    void OnStartDrag() override { calls.push_back("StartDrag"); }
    void OnUpdateDrag() override { calls.push_back("UpdateDrag"); }
    void OnStopDrag() override { calls.push_back("StopDrag"); }
    bool CanBeDragged() const override { return draggable; }
};

class TestHoldable : public Platform::Component, public Game::ITapAndHold {
public:
    Calls calls;
    void OnStartTapAndHold(Platform::Vector2, Platform::Vector3) override { calls.push_back("Start"); }
    void OnCancelTapAndHold(Platform::Vector2, Platform::Vector3) override { calls.push_back("Cancel"); }
    void OnTapAndHold(Platform::Vector2, Platform::Vector3) override { calls.push_back("Hold"); }
    bool CanTapAndHold() const override { return true; }
};

class TestTouchable : public Platform::Component, public Game::ITouchable {
public:
    Calls calls;
    void OnTouchStart(Platform::Vector2, Platform::Vector3, Platform::Vector3) override { calls.push_back("Start"); }
    void OnTouchMove(Platform::Vector2, Platform::Vector3, Platform::Vector3) override { calls.push_back("Move"); }
    void OnTouchStop() override { calls.push_back("Stop"); }
    bool CanBeTouched() const override { return true; }
};

/// The HUD's ring: every Show's progress, and the hides.
class TestIndicator : public Game::ITapAndHoldIndicator {
public:
    std::vector<float> shown;
    Platform::Vector3 lastAt;
    int hides = 0;
    void Show(Platform::Vector3 worldPos, float progress) override {
        shown.push_back(progress);
        lastAt = worldPos;
    }
    void Hide() override { ++hides; }
};

class TestLevel : public Game::IInputLevel {
public:
    Game::RoomCamera* roomCamera = nullptr;
    bool allowRemove = false;
    TestIndicator indicator;
    std::vector<Platform::KeyCode> autoCompletes;

    Game::RoomCamera* RoomCamera() const override { return roomCamera; }
    bool AllowRemoveStuffWithTapAndHold() const override { return allowRemove; }
    Game::ITapAndHoldIndicator* TapAndHoldIndicator() const override { return const_cast<TestIndicator*>(&indicator); }
    void ForDebugConsole_TryToAutoComplete(Platform::KeyCode key, bool almostComplete) override {
        if (!almostComplete) autoCompletes.push_back(key);
    }
};

class TestBlockers : public Game::ITouchBlockers {
public:
    bool shade = false;
    /// Blocks touches left of this x (pixels); negative: none.
    float blockLeftOf = -1.0f;
    bool ShadeIsActive() const override { return shade; }
    bool BlockTouch(Platform::Vector2 screenPos) const override { return screenPos.x < blockLeftOf; }
};

/// The scene, the links installed, and touches injected frame by frame (a frame of 20 ms each,
/// unless a step says otherwise).
class InputSceneTest : public TestSupport::FrameLoopTest {
protected:
    static constexpr float PixelsPerUnit = 96.0f;
    static constexpr double FrameMs = 20.0;

    void SetUp() override;
    void TearDown() override;

    /// The screen point of a world point on the camera's view.
    static Platform::Vector2 Px(Platform::Vector3 world) { return {540.0f + world.x * PixelsPerUnit, 960.0f + world.y * PixelsPerUnit}; }

    /// An object with a unit box collider (or `size`) on the named layer, carrying a T.
    template <class T>
    T& Make(const char* name, Platform::Vector3 at, const char* layer, Platform::Vector3 size = {1, 1, 1}) {
        auto& object = MakeObject(name, at, layer, size);
        return object.AddComponent<T>();
    }
    Platform::GameObject& MakeObject(const char* name, Platform::Vector3 at, const char* layer, Platform::Vector3 size);
    /// The floor shelf: a wide plate behind everything.
    TestShelf& MakeShelf();
    /// A box standing on `shelf`.
    TestBox& MakeBox(Platform::Vector3 at, TestShelf& shelf);

    void Down(Platform::Vector2 at, double ms = FrameMs) { Fingers({{0, at, Platform::TouchPhase::Began}}, ms); }
    void Move(Platform::Vector2 at, double ms = FrameMs) { Fingers({{0, at, Platform::TouchPhase::Moved}}, ms); }
    void Up(Platform::Vector2 at, double ms = FrameMs);
    /// A press and a release on the spot, one frame apart.
    void TapAt(Platform::Vector2 at) {
        Down(at);
        Up(at);
    }
    void Fingers(std::vector<Platform::Touch> touches, double ms = FrameMs);
    /// Frames of `FrameMs` with the fingers as they are, for `ms` in all.
    void Hold(double ms);

    TestLevel level;
    TestBlockers blockers;
    Game::RoomCamera* room = nullptr;
    Game::UserInputController* input = nullptr;
};

}  // namespace InputTest
