#pragma once
// The backdrop behind a room: hangs under the room camera and scales with its zoom so that it
// fills the view at any orthographic size.
#include "game/camera/RoomCamera.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

/// Scene component under a RoomCamera; main thread. Its variants are the resources
/// "level_bg/01", "level_bg/02", …
class LevelBackground : public Platform::Component {
public:
    static constexpr const char* ResourcesFolder = "level_bg/";

    /// Once: takes the room camera among the parents, follows its moves, remembers the current
    /// local scale as the scale at the camera's default size and applies the current size.
    /// Without a room camera above it, it stays as it is and is not initialised.
    void Initialize();
    /// Initialises when needed, then scales at once (a pooled background just activated).
    void ForceCameraUpdated();
    bool IsInitialized() const { return _initialized; }

protected:
    void Start() override { Initialize(); }

private:
    /// Local scale = initial scale × (orthographic size ÷ default size) on every axis.
    void ApplyScale(const Platform::Camera* camera);

    Platform::Vector3 _initialScale{1, 1, 1};
    float _defaultCameraSize = 10.0f;
    Platform::ObjectRef<RoomCamera> _cam;
    Platform::Subscription _cameraUpdated;
    bool _initialized = false;
};

}  // namespace Game
