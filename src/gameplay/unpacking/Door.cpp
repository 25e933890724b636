#include "gameplay/unpacking/Door.h"

#include "gameplay/unpacking/shelves/AbstractShelf.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

namespace Game {

namespace {

constexpr float PoseTolerance = 0.1f;

/// Euler angles brought into [0, 360).
Platform::Vector3 Normalised(Platform::Vector3 angles) {
    const auto wrap = [](float a) { return Platform::Mathf::Repeat(a, 360.0f); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

}  // namespace

void Door::Awake() {
    GetGameObject().SetLayer(Platform::LayerMask::NameToLayer("DynamicObjects"));
    _currentState = MatchesClosedPose() ? 0 : 1;
    if (_autoAddLockDoors)
        for (AbstractShelf* shelf : GetGameObject().GetComponentsInChildren<AbstractShelf>(false)) shelf->AddLockDoor(*this);
}

bool Door::MatchesClosedPose() const {
    const auto& t = GetTransform();
    return Platform::Vector3::Distance(t.LocalPosition(), closePosition) <= PoseTolerance &&
           Platform::Vector3::Distance(t.LocalEulerAngles(), Normalised(closeRotation)) <= PoseTolerance &&
           Platform::Vector3::Distance(t.LocalScale(), closeScale) <= PoseTolerance;
}

void Door::Open() {
    _currentState = 1;
    MoveToCurrentState();
}

void Door::Close() {
    _currentState = 0;
    MoveToCurrentState();
}

void Door::MoveToCurrentState() {
    auto& t = GetTransform();
    const bool open = IsOpen();
    t.SetLocalPosition(open ? openPosition : closePosition);
    t.SetLocalEulerAngles(open ? openRotation : closeRotation);
    t.SetLocalScale(open ? openScale : closeScale);
}

}  // namespace Game
