#pragma once
// Pulls another object towards its own position a fraction of the distance every frame.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace Wendax::UI {

/// Every frame the pulled object moves `Speed` of its distance to the joint (a step per frame,
/// not per second); nothing within 0.01 of it. Main thread.
class PullJoint : public Platform::Component {
public:
    static constexpr float MinSpeed = 0.01f;
    static constexpr float MaxSpeed = 1.0f;

    PullJoint() = default;
    PullJoint(const PullJoint& other) : Component(other), _pulledObject(other._pulledObject), _speed(other._speed) {}

    /// Null when none (or gone).
    Platform::Transform* PulledObject() const;
    void SetPulledObject(Platform::Transform* pulled);
    float Speed() const { return _speed; }
    /// Clamped to [MinSpeed, MaxSpeed].
    void SetSpeed(float speed);
    /// The pulled object jumps onto the joint.
    void Sync();

protected:
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PullJoint>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_pulledObject); }

private:
    Platform::ObjectRef<Platform::GameObject> _pulledObject;
    float _speed = MinSpeed;
};

}  // namespace Wendax::UI
