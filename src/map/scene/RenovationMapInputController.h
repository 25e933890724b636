#pragma once
// The map's touch input: taps and clicks on scene objects, one-finger camera drags, two-finger
// pinch zooms and double taps, driving the camera through IMapCameraController.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

class GameplayInputActions;
class IClickable;
class IMapCameraController;

enum class UserInputType : std::int32_t { None = 0, DragCamera = 1, ZoomCamera = 2 };

/// On the map scene root's object; the component's enabled flag is the map's input switch.
/// Main thread.
class RenovationMapInputController final : public Platform::Component {
public:
    RenovationMapInputController();
    ~RenovationMapInputController() override;

    /// Once, when the map opens: keeps the camera, makes and enables the input actions.
    void Init(IMapCameraController& mapCamera);
    void EnableCameraDragAndZoom() { _enableCameraDragAndZoom = true; }
    void DisableCameraDragAndZoom() { _enableCameraDragAndZoom = false; }
    UserInputType TouchType() const { return _detectedType; }
    /// Raised with the screen position of a second quick release near the first.
    Platform::Event<Platform::Vector2>& DoubleTap() { return _doubleTap; }

    /// Whether touches over touch-blocking UI rectangles are ignored.
    bool EnableTouchBlockers = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void FirstFingerContactStarted();
    void FirstFingerContactEnded();
    void SecondFingerContactStarted();
    void SecondFingerContactEnded();
    bool IgnoresTouchAt(Platform::Vector2 position) const;
    /// The component of type T on the collider under the screen point, or null.
    template <class T>
    T* FindComponent(Platform::Vector2 screenPos) const;
    /// True when the release clicked the pressed object.
    bool InvokeClickIfNeeded(Platform::Vector2 position);
    bool IsDoubleTap(Platform::Vector2 position);
    Platform::Vector2 FirstFinger() const;
    Platform::Vector2 SecondFinger() const;

    std::unique_ptr<GameplayInputActions> _input;
    std::vector<Platform::Subscription> _subscriptions;
    UserInputType _detectedType = UserInputType::None;
    Platform::ObjectRef<Platform::Camera> _camera;
    IMapCameraController* _cameraController = nullptr;
    Platform::Event<Platform::Vector2> _doubleTap;
    IClickable* _clickable = nullptr;
    /// The clicked object's component, so that a destroyed one is not called.
    Platform::ObjectRef<Platform::Component> _clickableComponent;
    Platform::Vector2 _firstFingerContactStartPosition;
    Platform::Vector2 _lastTapPos;
    float _lastTapTime = -1.0f;
    float _maxTapOrClickDistance = 20.0f;
    Platform::Vector2 _startDragCameraScreenPos;
    bool _enableCameraDragAndZoom = true;
    /// Our own disabling cancels the presses: that is no release.
    bool _disabling = false;
};

}  // namespace Game
