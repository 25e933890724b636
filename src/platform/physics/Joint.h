#pragma once
// Joints: a body held at a point to another body, or to a fixed point of the world.
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {

/// Holds the Rigidbody of its own object so that its anchor (a point in the object's space) stays
/// on the connected anchor: a point in the connected body's space, or in world space without
/// one. While AutoConfigureConnectedAnchor is on (the default) the connected anchor is taken from
/// where the anchor is whenever the joint is enabled or its anchor or connected body is set, so
/// the joint holds the pose it finds then; with it off the connected anchor is what was set.
/// After each physics step a moving (not kinematic) body is put back onto its point, its velocity
/// kept. Main thread.
class Joint : public Component {
public:
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    /// Null: the joint holds to a point of the world.
    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    Vector3 ConnectedAnchor() const { return _connectedAnchor; }
    /// Ignored while configured automatically.
    void SetConnectedAnchor(Vector3 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    /// Switching it on takes the connected anchor from the anchor at once; off keeps it.
    void SetAutoConfigureConnectedAnchor(bool value);

    /// Puts every enabled joint's moving body back onto its connected anchor; the physics step
    /// calls it.
    static void SolveAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    Vector3 AnchorInWorld() const;
    Vector3 ConnectedAnchorInWorld() const;
    void Configure();
    void Solve();

    ObjectRef<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
};

/// The joint of a ragdoll's bones: a ball joint (its twist and swing limits are not modelled).
class CharacterJoint final : public Joint {
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CharacterJoint>(*this); }
};

}  // namespace Platform
