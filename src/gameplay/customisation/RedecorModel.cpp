#include "gameplay/customisation/RedecorModel.h"

#include "economy/Utils.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

namespace Game {

bool RedecorModel::IsRightWallRotated() const {
    const Platform::Vector3 e = (RightWallRotation() * Platform::Quaternion::Inverse(GetTransform().Rotation())).EulerAngles();
    const Platform::Vector3 signedAngles{Platform::Mathf::DeltaAngle(0.0f, e.x), Platform::Mathf::DeltaAngle(0.0f, e.y),
                                         Platform::Mathf::DeltaAngle(0.0f, e.z)};
    return signedAngles.SqrMagnitude() < 0.01f;
}

void RedecorModel::UpdateInitialBounds() { _initialBounds = Utils::CalculateBounds(GetGameObject()); }

}  // namespace Game
