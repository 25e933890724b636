#pragma once
// The game's 3D camera: the scene's single GameCamera, holding the camera it drives.
#include <memory>

#include "framework/Singleton.h"
#include "framework/host/SpriteCameraFollower.h"
#include "platform/ui/Camera.h"

namespace Wendax::UI {

/// Found in the loaded scenes through Instance (null when the scene has none).
class GameCamera : public Wendax::Singleton<GameCamera> {
public:
    /// The camera on its object; null when it has none.
    Platform::Camera* Camera() const { return GetComponent<Platform::Camera>(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameCamera>(*this); }
};

/// Faces the game camera when the scene has one, else the camera the base class faces.
class SpriteGameCameraFollower : public Wendax::SpriteCameraFollower {
public:
    Platform::Camera* GetCamera() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteGameCameraFollower>(*this); }
};

}  // namespace Wendax::UI
