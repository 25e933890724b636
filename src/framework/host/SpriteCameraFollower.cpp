#include "framework/host/SpriteCameraFollower.h"

#include "platform/scene/GameObject.h"

namespace Wendax {

Platform::Camera* SpriteCameraFollower::GetCamera() const {
    if (auto* camera = _camera.Get(); camera && !camera->IsDestroyPending()) return camera;
    return Platform::Camera::Main();
}

void SpriteCameraFollower::Update() {
    // Facing the camera's view plane (its rotation), not its position: sprites side by side stay
    // parallel instead of fanning out.
    if (auto* camera = GetCamera()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace Wendax
