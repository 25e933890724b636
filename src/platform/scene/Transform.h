#pragma once
// Position, rotation and scale of a game object relative to its parent.
#include <cstdint>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class GameObject;

/// Local placement plus world values computed through the parent chain on every call (no caching).
/// The hierarchy itself lives on GameObject; Parent/SetParent here are conveniences.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Touch();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation.Normalized();
        Touch();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Touch();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// World scale, ignoring the skew a rotated non-uniform parent would add.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    /// Turns forward towards a world point.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    /// Local point to world (position, rotation and scale of every ancestor).
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Local direction to world (rotation only).
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    /// Local vector to world: rotation and scale of every ancestor, no position.
    Vector3 TransformVector(Vector3 vector) const;
    /// World vector to local; a zero scale on an axis gives 0 on it.
    Vector3 InverseTransformVector(Vector3 vector) const;
    /// Local space to world as one matrix (every ancestor's position, rotation and scale).
    Matrix4x4 LocalToWorldMatrix() const;
    /// Its inverse (all zeros under a zero scale).
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    /// Set by any change of this transform's values or parent, or of an ancestor's, and by
    /// SetHasChanged(true); a new transform has it. Its reader clears it (SetHasChanged(false)).
    bool HasChanged() const;
    void SetHasChanged(bool value);
    /// Marks a change that is not a local value (a UI rectangle's layout).
    void MarkChanged() { Touch(); }

    /// Grows by one whenever any transform's local values or any object's parent change, so
    /// caches of world placements (the physics world) can tell when nothing moved.
    static std::uint64_t ChangeCount() { return _changeCount; }

private:
    friend class GameObject;
    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    World CaptureWorld() const { return {Position(), Rotation(), LossyScale()}; }
    /// Sets local values so the world ones become `world` under the current parent.
    void RestoreWorld(const World& world);

    void Touch() { _changedAt = ++_changeCount; }
    static std::uint64_t _changeCount;
    // The change count at this transform's last own change, and when its flag was last cleared.
    std::uint64_t _changedAt = 0;
    std::uint64_t _clearedAt = 0;
    bool _hasChangedSet = true;

    GameObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one;
};

}  // namespace Platform
