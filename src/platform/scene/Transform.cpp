/*
 * Works out world placement by recursing up the parent chain, and sets it by converting the world
 * value into the parent's space and storing the result as local. Going to world applies scale,
 * rotation, then position at each level; going to local undoes them in reverse from the topmost
 * ancestor down. Changes are stamped from one shared counter, which HasChanged compares along the
 * ancestors.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace Platform {
namespace {

// Dividing by a zero scale has no answer; such an axis maps everything to zero.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideScale(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

std::uint64_t Transform::_changeCount = 0;

bool Transform::HasChanged() const {
    if (_hasChangedSet) return true;
    // Ancestors count too, as moving one moves this transform. If the flag was cleared at count 7
    // and the parent then moves, the parent is stamped 8, and 8 > 7 gives true.
    for (const Transform* t = this; t; t = t->Parent())
        if (t->_changedAt > _clearedAt) return true;
    return false;
}

void Transform::SetHasChanged(bool value) {
    _hasChangedSet = value;
    // Remembers the current count instead of resetting any stamp, so other transforms keep their
    // own view of the same changes.
    if (!value) _clearedAt = _changeCount;
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner.SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // With no rotation, scale 2 and position 5 on an axis, a local 3 becomes 2 * 3 + 5 = 11; the
    // inverse gives (11 - 5) / 2 = 3.
    Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return DivideScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const Transform* parent = Parent();
    // The parent stands on the left, so the local matrix is applied to a point first.
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 inParent = _localRotation * Vector3::Scale(_localScale, vector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    _localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized();
    Touch();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - Position();
    // At zero distance there is no direction to face, and the rotation stays as it is.
    if (direction.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::RestoreWorld(const World& world) {
    const Transform* parent = Parent();
    // Written without Touch, as the two setters below mark the change. An axis on which the
    // parent's scale is zero gets 0.
    _localScale = parent ? DivideScale(world.scale, parent->LossyScale()) : world.scale;
    SetRotation(world.rotation);
    SetPosition(world.position);
}

}  // namespace Platform
