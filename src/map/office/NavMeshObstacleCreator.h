#pragma once
// Turns box colliders of furniture into carving obstacles, so that characters walk around them.
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class BoxCollider;
class NavMeshObstacle;
}  // namespace Platform

namespace Game {

class NavMeshObstacleCreator : public Platform::Component {
public:
    /// The colliders to turn into obstacles; empty: those on its own object, taken at Start.
    void SetColliders(const std::vector<Platform::BoxCollider*>& colliders);
    std::vector<Platform::BoxCollider*> Colliders() const;
    /// Fills the colliders with those on its own object.
    void Reset();

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void Start() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Carving on, box shape, the collider's centre and size.
    virtual void SetupObstacle(Platform::NavMeshObstacle& obstacle, const Platform::BoxCollider& collider);

private:
    std::vector<Platform::ObjectRef<Platform::BoxCollider>> _colliders;
};

/// An outline of points; nothing in the running game reads it.
class NavMeshArea : public Platform::Component {
public:
    static constexpr float MeshViewYOffset = 0.0f;
    const std::vector<Platform::Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Platform::Vector3> points) { _points = std::move(points); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<NavMeshArea>(*this); }

private:
    std::vector<Platform::Vector3> _points;
};

}  // namespace Game
