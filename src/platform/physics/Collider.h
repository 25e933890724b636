#pragma once
// Colliders: the shapes physics queries find. Each enabled collider on an active object is part
// of the one physics world; queries read the objects' transforms as they are at the query.
#include <cstdint>
#include <memory>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

class Mesh;

/// Base of the collider kinds. Main thread.
class Collider : public Component {
public:
    ~Collider() override;

    /// The world box around the collider.
    Platform::Bounds Bounds() const;
    /// The point of the collider nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;
    /// Whether the world point lies inside or on the collider.
    bool Contains(Vector3 position) const;

    /// The shape in world space: a box (centre, rotation, half extents) or a sphere (centre, radius).
    struct WorldShape {
        bool isSphere = false;
        Vector3 center;
        Quaternion rotation;
        Vector3 halfExtents;
        float radius = 0.0f;
    };
    WorldShape GetWorldShape() const;
    /// Order of registration: queries list colliders by it.
    std::uint64_t Sequence() const { return _sequence; }

protected:
    /// Box colliders: the local box; spheres answer through LocalSphere.
    virtual bool IsSphere() const { return false; }
    virtual Platform::Bounds LocalBox() const { return {}; }
    virtual float LocalRadius() const { return 0.0f; }
    virtual Vector3 LocalCenter() const { return LocalBox().center; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _sequence = 0;
};

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

protected:
    Platform::Bounds LocalBox() const override { return {_center, _size}; }

private:
    Vector3 _center;
    Vector3 _size = Vector3::one;
};

class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    bool IsSphere() const override { return true; }
    float LocalRadius() const override { return _radius; }
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

/// The box of its mesh's bounds (the object's MeshFilter mesh unless one is given).
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

protected:
    Platform::Bounds LocalBox() const override;

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Platform
