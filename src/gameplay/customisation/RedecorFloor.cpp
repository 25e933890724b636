#include "gameplay/customisation/RedecorFloor.h"

#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

const Platform::Transform& RedecorFloor::GetClosestFloorTile(Platform::Vector3 position) const {
    const Platform::Transform* closest = &GetTransform();
    float best = std::numeric_limits<float>::max();
    for (auto* tile : GetGameObject().Children()) {
        const float distance = Platform::Vector3::Distance(tile->GetTransform().Position(), position);
        if (distance < best) {
            best = distance;
            closest = &tile->GetTransform();
        }
    }
    return *closest;
}

}  // namespace Game
