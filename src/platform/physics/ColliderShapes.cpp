// Collider geometry in world space, without the physics world: shapes, boxes, closest points.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

float AxisValue(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

/// Turns a capsule's local axis onto the shape's up axis, which is how the world shape stores it.
Quaternion AxisToUp(int axis) {
    if (axis == 0) return Quaternion::AngleAxis(-90.0f, Vector3::forward);
    if (axis == 2) return Quaternion::AngleAxis(90.0f, Vector3::right);
    return Quaternion::identity;
}

/// The capsule's inner segment end on the up side (the other is mirrored about the centre).
Vector3 CapsuleTip(const Collider::WorldShape& shape) { return shape.rotation * (Vector3::up * shape.halfHeight); }

// Projects p onto the line and clamps the fraction to the segment. With a at the origin, b at (0,
// 2, 0) and p at (1, 3, 0), 6 / 4 = 1.5 clamps to 1 and gives b. A segment of no length returns a,
// which avoids dividing by zero.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float length = ab.SqrMagnitude();
    if (length <= 0.0f) return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / length, 0.0f, 1.0f);
}

Vector3 ClosestOnSphere(Vector3 center, float radius, Vector3 position) {
    const Vector3 offset = position - center;
    const float distance = offset.Magnitude();
    // Also covers a position exactly at the centre, where the division below would be by zero.
    if (distance <= radius) return position;
    return center + offset * (radius / distance);
}

}  // namespace

// The sequence is not copied and stays 0, so a copy does not take over the original's place in the
// query order.
Collider::Collider(const Collider& other)
    : Component(other), _isTrigger(other._isTrigger), _sharedMaterial(other._sharedMaterial) {}

Collider::WorldShape Collider::GetWorldShape() const {
    const auto& transform = GetTransform();
    return GetWorldShapeAt(transform.Position(), transform.Rotation());
}

Collider::WorldShape Collider::GetWorldShapeAt(Vector3 position, Quaternion rotation) const {
    const Vector3 scale = GetTransform().LossyScale();
    WorldShape shape;
    shape.kind = Kind();
    // The offset keeps the sign of the scale while the sizes below use its absolute value: with an
    // x scale of -2, a centre at x 1 lands at -2, yet the shape is 2 times as wide.
    shape.center = position + rotation * Vector3::Scale(scale, LocalCenter());
    shape.rotation = rotation;
    const Vector3 size{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (shape.kind) {
        case ShapeKind::Sphere:
            // A sphere cannot stretch unevenly, so the largest axis scale applies to the whole
            // radius.
            shape.radius = std::max(LocalRadius(), 0.0f) * std::max({size.x, size.y, size.z});
            break;
        case ShapeKind::Capsule: {
            const int axis = LocalDirection();
            // The remainders pick the two axes other than the capsule's own: for axis 1 they are 2
            // and 0.
            const float across = std::max(AxisValue(size, (axis + 1) % 3), AxisValue(size, (axis + 2) % 3));
            shape.radius = std::max(LocalRadius(), 0.0f) * across;
            const float height = std::max(LocalHeight(), 0.0f) * AxisValue(size, axis);
            // The hemispheres take one radius off each end. Height 2 with radius 0.5 leaves 0.5;
            // height 0.5 would give -0.25, so it becomes 0 and the capsule is a plain sphere.
            shape.halfHeight = std::max(height * 0.5f - shape.radius, 0.0f);
            // Applied before the object's rotation, this carries up onto the capsule's axis: for
            // axis 0, (0, 1, 0) becomes (1, 0, 0).
            shape.rotation = rotation * AxisToUp(axis);
            break;
        }
        case ShapeKind::Box: {
            const Vector3 half = LocalBox().extents;
            // Half extents must not be negative, because ClosestPoint clamps between -h and h and
            // std::clamp needs the lower bound first.
            shape.halfExtents = {std::fabs(half.x) * size.x, std::fabs(half.y) * size.y, std::fabs(half.z) * size.z};
            break;
        }
    }
    return shape;
}

Platform::Bounds Collider::Bounds() const {
    const auto shape = GetWorldShape();
    if (shape.kind == ShapeKind::Sphere) return {shape.center, Vector3::one * (shape.radius * 2.0f)};
    if (shape.kind == ShapeKind::Capsule) {
        // The boxes of the two end spheres together also enclose the cylinder between them.
        const Vector3 tip = CapsuleTip(shape);
        Platform::Bounds box(shape.center + tip, Vector3::one * (shape.radius * 2.0f));
        box.Encapsulate(Platform::Bounds(shape.center - tip, Vector3::one * (shape.radius * 2.0f)));
        return box;
    }
    Platform::Bounds box(shape.center, Vector3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the counter choose the signs of x, y and z: corner 5 is +x, -y, +z.
        // All eight are needed because any of them may be outermost once rotated.
        const Vector3 local{corner & 1 ? shape.halfExtents.x : -shape.halfExtents.x, corner & 2 ? shape.halfExtents.y : -shape.halfExtents.y,
                            corner & 4 ? shape.halfExtents.z : -shape.halfExtents.z};
        box.Encapsulate(shape.center + shape.rotation * local);
    }
    return box;
}

Vector3 Collider::ClosestPoint(const WorldShape& shape, Vector3 position) {
    switch (shape.kind) {
        case Collider::ShapeKind::Sphere:
            return ClosestOnSphere(shape.center, shape.radius, position);
        case Collider::ShapeKind::Capsule: {
            const Vector3 tip = CapsuleTip(shape);
            return ClosestOnSphere(ClosestOnSegment(shape.center - tip, shape.center + tip, position), shape.radius, position);
        }
        case Collider::ShapeKind::Box:
            break;
    }
    // In the box's own frame the nearest point is a clamp per axis: half extents of 1 turn (3,
    // 0.5, 0) into (1, 0.5, 0), which is then rotated back.
    const Vector3 local = Quaternion::Inverse(shape.rotation) * (position - shape.center);
    const Vector3 h = shape.halfExtents;
    const Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
    return shape.center + shape.rotation * clamped;
}

Vector3 Collider::ClosestPoint(Vector3 position) const { return ClosestPoint(GetWorldShape(), position); }

// The tolerance is a squared length, so 1e-6 units of distance. It absorbs the rounding of turning
// a point into the box's frame and back.
bool Collider::Contains(Vector3 position) const { return (ClosestPoint(position) - position).SqrMagnitude() <= 1e-12f; }

// A mesh set on the collider wins over the filter's. The filter is looked up at each call, so a
// mesh replaced there is followed.
Platform::Bounds MeshCollider::LocalBox() const {
    auto mesh = _sharedMesh;
    if (!mesh)
        if (auto* filter = GetComponent<MeshFilter>()) mesh = filter->SharedMesh();
    return mesh ? mesh->Bounds() : Platform::Bounds{};
}

}  // namespace Platform
