/*
 * Moves the pulled object a share of the remaining distance per Update, so it slows down as it
 * nears the joint; Sync covers the whole distance at once.
 */
#include "ui/kit/PullJoint.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace Wendax::UI {

Platform::Transform* PullJoint::PulledObject() const {
    // An object already marked for destruction counts as gone.
    auto* pulled = _pulledObject.Get();
    return pulled && !pulled->IsDestroyPending() ? &pulled->GetTransform() : nullptr;
}

void PullJoint::SetPulledObject(Platform::Transform* pulled) { _pulledObject = pulled ? &pulled->GetGameObject() : nullptr; }

void PullJoint::SetSpeed(float speed) {
    // A NaN speed would freeze or scatter the pulled object: it takes the slowest pull.
    _speed = std::isnan(speed) ? MinSpeed : std::clamp(speed, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (auto* pulled = PulledObject()) pulled->SetPosition(GetTransform().Position());
}

void PullJoint::Update() {
    auto* pulled = PulledObject();
    if (!pulled) return;
    const Platform::Vector3 offset = GetTransform().Position() - pulled->Position();
    const float distance = offset.Magnitude();
    // The shrinking steps would never quite arrive, so the pull rests here.
    if (distance < 0.01f) return;
    const Platform::Vector3 direction = distance > 1e-5f ? offset / distance : Platform::Vector3::zero;
    // At speed 0.25 a distance of 10 shrinks by 2.5, then by 1.875.
    pulled->SetPosition(pulled->Position() + direction * (distance * _speed));
}

}  // namespace Wendax::UI
