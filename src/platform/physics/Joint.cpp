/*
 * Holds bodies in place by correcting positions, not by applying forces. Enabled joints stand in
 * one shared list, which SolveAll walks in the order they were enabled. That order matters in a
 * chain, since each solve sees the positions left by those before it.
 */
#include "platform/physics/Joint.h"

#include <algorithm>
#include <vector>

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

std::vector<Joint*>& EnabledJoints() {
    static std::vector<Joint*> joints;
    return joints;
}

}  // namespace

Joint::Joint() = default;

// The copy still refers to the original's connected body until RemapReferences runs, and it joins
// the list only when enabled.
Joint::Joint(const Joint& other)
    : Component(other), _connectedBody(other._connectedBody), _anchor(other._anchor), _connectedAnchor(other._connectedAnchor),
      _autoConfigureConnectedAnchor(other._autoConfigureConnectedAnchor) {}

// Keeps a dangling pointer out of SolveAll even if the joint was not disabled first; erasing an
// absent entry does nothing.
Joint::~Joint() { std::erase(EnabledJoints(), this); }

void Joint::OnEnable() {
    EnabledJoints().push_back(this);
    Configure();
}

void Joint::OnDisable() { std::erase(EnabledJoints(), this); }

void Joint::RemapReferences(const ObjectRemap& remap) { remap.Remap(_connectedBody); }

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Configure();
}

void Joint::SetAnchor(Vector3 anchor) {
    _anchor = anchor;
    Configure();
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
    if (!_autoConfigureConnectedAnchor) _connectedAnchor = anchor;
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    _autoConfigureConnectedAnchor = value;
    Configure();
}

void Joint::Configure() {
    if (!_autoConfigureConnectedAnchor) return;
    const Vector3 world = AnchorInWorld();
    const Rigidbody* body = ConnectedBody();
    // Stored in the body's space so that it follows the body: a world anchor at (3, 1, 0) and an
    // unrotated, unscaled body at (1, 0, 0) give (2, 1, 0).
    _connectedAnchor = body ? body->GetTransform().InverseTransformPoint(world) : world;
}

Vector3 Joint::AnchorInWorld() const { return GetTransform().TransformPoint(_anchor); }

Vector3 Joint::ConnectedAnchorInWorld() const {
    const Rigidbody* body = ConnectedBody();
    return body ? body->GetTransform().TransformPoint(_connectedAnchor) : _connectedAnchor;
}

void Joint::Solve() {
    const Rigidbody* own = GetComponent<Rigidbody>();
    if (!own || !own->IsActiveAndEnabled() || own->IsKinematic()) return;
    auto& transform = GetTransform();
    // Rotation is untouched, so shifting the object by the gap moves its anchor equally: an anchor
    // at y 2 with its target at y 3 raises the object by 1.
    transform.SetPosition(transform.Position() + (ConnectedAnchorInWorld() - AnchorInWorld()));
}

void Joint::SolveAll() {
    // A copy: nothing a solve does adds or removes joints, but the list is the scenes'.
    const auto joints = EnabledJoints();
    for (Joint* joint : joints)
        if (joint->IsActiveAndEnabled()) joint->Solve();
}

}  // namespace Platform
