/*
 * Ties a backdrop's local scale to the orthographic size of the room camera above it, taking the
 * scale found at initialisation as the base for each later change.
 */
#include "game/camera/LevelBackground.h"

#include "platform/scene/GameObject.h"

namespace Game {

void LevelBackground::Initialize() {
    if (_initialized) return;
    auto* cam = GetComponentInParent<RoomCamera>(true);
    // Leaving before the flag is set lets a later call try again once a camera is found.
    if (!cam) return;
    _cam = cam;
    _cameraUpdated = cam->CameraUpdated.Subscribe([this](Platform::Camera* camera) { ApplyScale(camera); });
    _defaultCameraSize = RoomCamera::DefaultOrtoSize;
    _initialScale = GetGameObject().GetTransform().LocalScale();
    ApplyScale(cam->RealCamera());
    _initialized = true;
}

void LevelBackground::ForceCameraUpdated() {
    Initialize();
    if (auto* cam = _cam.Get()) ApplyScale(cam->RealCamera());
}

void LevelBackground::ApplyScale(const Platform::Camera* camera) {
    if (!camera) return;
    const float factor = camera->OrthographicSize() / _defaultCameraSize;
    GetGameObject().GetTransform().SetLocalScale(_initialScale * factor);
}

}  // namespace Game
