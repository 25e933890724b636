#pragma once
// The level's input controller: reads the two fingers from the gameplay input actions and offers
// each touch to eleven gestures in a fixed order; the first to claim it shuts the others out.
// It also drives the cleaning sponge, switches groups of gestures, saves and restores their
// states, and blocks touches while a screen, the tutorial shade or a touch blocker is in the way.
// Sections: settings and queries, switches, the gestures, internals.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/input/ClickGesture.h"
#include "game/input/DragGesture.h"
#include "game/input/DragStuffGesture.h"
#include "game/input/GameplayInputActions.h"
#include "game/input/Gestures.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

class RoomCamera;

/// How a stain lies, for the sponge's rotation.
enum class StainOrientation : std::int32_t { Unknown = 0, Floor = 1, Wall_XY = 2, Wall_ZY = 3 };

/// Scene component, one per level scene; main thread. Touches reach the gestures only while the
/// component is enabled; the gestures exist from construction, each Impossible.
class UserInputController : public Platform::Component {
public:
    /// Pixels that separate a tap or a click from a drag.
    static constexpr float MaxTapOrClickDistance = 20.0f;
    static constexpr int GestureCount = 11;

    UserInputController();
    UserInputController(const UserInputController&) = delete;
    UserInputController& operator=(const UserInputController&) = delete;

    // Settings and queries.
    /// The camera of the gestures' rays; without one the level's room camera's camera is taken at start.
    Platform::ObjectRef<Platform::Camera> camera;
    /// Whether touch-blocking UI rectangles are honoured.
    bool EnableTouchBlockers = true;
    /// Whether the sponge cursor follows the finger (cleared at start).
    bool ShowSponge = false;
    /// Raised after every accepted first-finger touch.
    Platform::Event<> OnFirstFingerDown;

    Platform::Camera* Camera() const { return _camera.Get(); }
    Game::RoomCamera* RoomCamera() const { return _roomCamera.Get(); }
    Gestures::DragStuff& DragStuffGesture() { return DragStuff; }
    bool TouchInProgress() const { return _touchInProgress; }
    /// Null before start (and in screenshot mode).
    GameplayInputActions* InputActions() const { return _inputActions.get(); }

    // Switches.
    void EnableStuffDrag(bool value);
    void EnableDrag(bool value);
    void EnableCameraDragAndZoom(bool value);
    bool EnableInvalidStuffMode() const { return DragInvalidStuff.Enabled(); }
    void SetEnableInvalidStuffMode(bool value);
    /// Replaces the saved states with every gesture's current one, in list order.
    void SaveProperties();
    /// Puts every gesture back to its saved state, Disabled included.
    void RestoreProperties();
    void SetSpongeOrientation(StainOrientation orientation);
    /// Disables the component now and enables it again after `seconds` of game time. A touch
    /// that was in progress ends when input comes back, so a drag never outlives its finger.
    void DisableInputForTime(float seconds);
    /// Every enabled gesture other than `gesture` becomes Impossible.
    void OtherGesturesAreImpossibe(const IUserGesture* gesture);
    /// The gestures in arbitration order.
    const std::vector<IUserGesture*>& GestureList() const { return _gestures; }

    // The gestures, in arbitration order.
    Gestures::DragInvalidStuff DragInvalidStuff;
    Gestures::Tap Tap;
    Gestures::Touching Touching;
    Gestures::Click<IClickable> Click;
    Gestures::DragStuff DragStuff;
    Gestures::LateClick LateClick;
    Gestures::DoubleClick DoubleClick;
    Gestures::Drag Drag;
    Gestures::DragCamera DragCamera;
    Gestures::ZoomCamera ZoomCamera;
    Gestures::TapAndHold TapAndHold;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool InPlay(const IUserGesture& gesture) const;
    void FirstFingerDown();
    void FirstFingerUp(Platform::Vector2 position);
    void SecondFingerDown();
    void SecondFingerUp();
    void Shortcut(Platform::KeyCode key);
    void SpongeStep(Platform::Vector2 position, bool touchStart);
    void HideSponge();

    std::unique_ptr<GameplayInputActions> _inputActions;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::ObjectRef<Game::RoomCamera> _roomCamera;
    std::vector<IUserGesture*> _gestures;
    std::array<GestureState, GestureCount> _savedStates{};
    bool _touchInProgress = false;
    // Set while the actions are switched off by our own disabling: their cancel then leaves the
    // touch open, to be ended when input comes back.
    bool _disabling = false;
    Platform::Vector2 _lastFirstFingerPos;
    Platform::Vector2 _lastSpongePos;
};

}  // namespace Game
