#pragma once
// Scene singleton holding the camera that renders screens.
#include "framework/Singleton.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Wendax {

/// The screens' camera: the one set here, else the camera on the same object. Found in the
/// loaded scenes through Instance (null when there is none).
class UICamera : public Singleton<UICamera> {
public:
    /// Null when none was set and the object has none, or once it was destroyed.
    Platform::Camera* Camera() const;
    void SetCamera(Platform::Camera* camera) { _camera = camera; }

private:
    Platform::ObjectRef<Platform::Camera> _camera;
};

/// The older name of UICamera, for scenes that still use it.
class [[deprecated("Use UICamera.")]] UiCamera : public UICamera {};

}  // namespace Wendax
