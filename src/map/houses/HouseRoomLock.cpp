/*
 * Finds a room lock's anchor point and fades it through the shades among its children.
 */
#include "map/houses/HouseRoomLock.h"

#include "game/camera/RoomButtons.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Vector3 HouseRoomLock::GetLockPosition() const {
    for (auto* shade : GetGameObject().GetComponentsInChildren<RoomShade>(true))
        if (auto* renderer = shade->MeshRenderer()) {
            // Extents are half sizes, so centre height 2 with extent 1.5 gives a top of 3.5.
            // Shades without a renderer are passed over.
            const auto bounds = renderer->Bounds();
            return {bounds.center.x, bounds.center.y + bounds.extents.y, bounds.center.z};
        }
    return GetTransform().Position();
}

void HouseRoomLock::FadeOut(float duration) {
    for (auto* shade : GetGameObject().GetComponentsInChildren<RoomShade>(true)) shade->FadeOut(duration);
}

}  // namespace Game
