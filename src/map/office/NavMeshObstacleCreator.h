#pragma once
// Turns box colliders of furniture into carving obstacles, so that characters walk around them.
#include <memory>
#include <vector>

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

}  // namespace Game
