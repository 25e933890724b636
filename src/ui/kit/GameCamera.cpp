#include "ui/kit/GameCamera.h"

namespace Wendax::UI {

Platform::Camera* SpriteGameCameraFollower::GetCamera() const {
    if (auto* game = GameCamera::Instance())
        if (auto* camera = game->Camera(); camera && !camera->IsDestroyPending()) return camera;
    return SpriteCameraFollower::GetCamera();
}

}  // namespace Wendax::UI
