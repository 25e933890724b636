#pragma once
// Colliders: the shapes physics queries find. Each enabled collider on an active object is part
// of the one physics world; queries read the objects' transforms as they are at the query.
#include <cstdint>
#include <memory>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

namespace Platform {

class Mesh;

/// Base of the collider kinds. A copy (templates) carries the settings. Main thread.
class Collider : public Component {
public:
    ~Collider() override;

    /// The world box around the collider.
    Platform::Bounds Bounds() const;
    /// The point of the collider nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;
    /// Whether the world point lies inside or on the collider.
    bool Contains(Vector3 position) const;

    /// A trigger is found by queries that take triggers (see Physics) and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }
    /// Null unless set.
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) { _sharedMaterial = std::move(material); }

    enum class ShapeKind { Box, Sphere, Capsule };
    /// The shape in world space: a box (centre, rotation, half extents), a sphere (centre,
    /// radius) or a capsule (centre, rotation, radius, and the half length of its inner segment
    /// along the rotation's up axis).
    struct WorldShape {
        ShapeKind kind = ShapeKind::Box;
        Vector3 center;
        Quaternion rotation;
        Vector3 halfExtents;
        float radius = 0.0f;
        float halfHeight = 0.0f;
        friend bool operator==(const WorldShape&, const WorldShape&) = default;
    };
    WorldShape GetWorldShape() const;
    /// The shape as it would be with the object at `position` and `rotation` (scale unchanged).
    WorldShape GetWorldShapeAt(Vector3 position, Quaternion rotation) const;
    /// The point of a world shape nearest to `position` (the position itself when inside).
    static Vector3 ClosestPoint(const WorldShape& shape, Vector3 position);
    /// Order of registration: queries list colliders by it.
    std::uint64_t Sequence() const { return _sequence; }

protected:
    Collider() = default;
    Collider(const Collider& other);

    virtual ShapeKind Kind() const { return ShapeKind::Box; }
    /// Boxes: the local box; spheres and capsules answer through the other three.
    virtual Platform::Bounds LocalBox() const { return {}; }
    virtual float LocalRadius() const { return 0.0f; }
    virtual Vector3 LocalCenter() const { return LocalBox().center; }
    /// Capsules: the full height and the local axis (0 x, 1 y, 2 z) it runs along.
    virtual float LocalHeight() const { return 0.0f; }
    virtual int LocalDirection() const { return 1; }

    void OnEnable() override;
    void OnDisable() override;
    /// Tells the world a shape setting changed (it re-reads shapes only after a change).
    static void Touched();

private:
    std::uint64_t _sequence = 0;
    bool _isTrigger = false;
    std::shared_ptr<PhysicsMaterial> _sharedMaterial;
};

/// The kinds placed by a centre in the object's space.
class CenteredCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) {
        _center = center;
        Touched();
    }

protected:
    CenteredCollider() = default;
    CenteredCollider(const CenteredCollider&) = default;
    Vector3 LocalCenter() const override { return _center; }

    Vector3 _center;
};

class BoxCollider final : public CenteredCollider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) {
        _size = size;
        Touched();
    }

protected:
    Platform::Bounds LocalBox() const override { return {_center, _size}; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

private:
    Vector3 _size = Vector3::one;
};

/// The kinds with a radius: spheres and capsules.
class RoundCollider : public CenteredCollider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Touched();
    }

protected:
    RoundCollider() = default;
    RoundCollider(const RoundCollider&) = default;
    float LocalRadius() const override { return _radius; }

private:
    float _radius = 0.5f;
};

class SphereCollider final : public RoundCollider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

protected:
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
};

/// A cylinder with hemispherical ends: `Height` end to end (never less than the diameter) along
/// its `Direction` axis. The radius scales with the larger of the other two axes' scales.
class CapsuleCollider final : public RoundCollider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        Touched();
    }
    /// 0: along x, 1: along y, 2: along z.
    int Direction() const { return _direction; }
    void SetDirection(int axis) {
        _direction = axis < 0 || axis > 2 ? 1 : axis;
        Touched();
    }

protected:
    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    float LocalHeight() const override { return _height; }
    int LocalDirection() const override { return _direction; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }

private:
    float _height = 2.0f;
    int _direction = 1;
};

/// The box of its mesh's bounds (the object's MeshFilter mesh unless one is given).
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        _sharedMesh = std::move(mesh);
        Touched();
    }

protected:
    Platform::Bounds LocalBox() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Platform
