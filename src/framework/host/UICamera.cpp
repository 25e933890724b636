/*
 * Resolves the screens' camera anew on each call, passing over an assigned one that awaits
 * destruction.
 */
#include "framework/host/UICamera.h"

namespace Wendax {

Platform::Camera* UICamera::Camera() const {
    if (auto* camera = _camera.Get(); camera && !camera->IsDestroyPending()) return camera;
    return GetComponent<Platform::Camera>();
}

}  // namespace Wendax
