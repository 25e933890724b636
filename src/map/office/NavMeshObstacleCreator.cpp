/*
 * Gives box colliders matching obstacles that carve the navigation mesh. Start does the work: it
 * takes the live colliders of the list, falls back on those of its own object when there are none,
 * and adds one obstacle per collider. Both of its branches end in SetupObstacle, which copies the
 * box, so a subclass can change the setup in one place.
 */
#include "map/office/NavMeshObstacleCreator.h"

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace Game {

void NavMeshObstacleCreator::SetColliders(const std::vector<Platform::BoxCollider*>& colliders) {
    _colliders.assign(colliders.begin(), colliders.end());
}

std::vector<Platform::BoxCollider*> NavMeshObstacleCreator::Colliders() const {
    std::vector<Platform::BoxCollider*> colliders;
    for (const auto& collider : _colliders)
        if (auto* live = collider.Get()) colliders.push_back(live);
    return colliders;
}

void NavMeshObstacleCreator::Reset() { SetColliders(GetComponents<Platform::BoxCollider>()); }

std::unique_ptr<Platform::Component> NavMeshObstacleCreator::Clone() const {
    auto copy = std::make_unique<NavMeshObstacleCreator>();
    copy->_colliders = _colliders;
    return copy;
}

void NavMeshObstacleCreator::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& collider : _colliders) remap.Remap(collider);
}

void NavMeshObstacleCreator::Start() {
    // A list whose references have all gone dead counts as empty too, because Colliders() leaves
    // dead ones out.
    if (Colliders().empty()) Reset();
    const std::vector<Platform::BoxCollider*> colliders = Colliders();
    if (colliders.size() == 1) {
        Platform::BoxCollider& collider = *colliders.front();
        SetupObstacle(collider.GetGameObject().AddComponent<Platform::NavMeshObstacle>(), collider);
        return;
    }
    for (Platform::BoxCollider* collider : colliders) {
        Platform::GameObject& holder = Platform::GameObject::Create("Obstacle", collider->GetGameObject().GetScene());
        Platform::Transform& transform = holder.GetTransform();
        // The holder keeps the collider's own origin, rotation and scale, so the centre and size
        // copied in SetupObstacle describe the same box on the child.
        transform.SetParent(&collider->GetTransform(), false);
        transform.SetLocalPosition(Platform::Vector3::zero);
        transform.SetLocalRotation(Platform::Quaternion::identity);
        transform.SetLocalScale(Platform::Vector3::one);
        SetupObstacle(holder.AddComponent<Platform::NavMeshObstacle>(), *collider);
    }
}

void NavMeshObstacleCreator::SetupObstacle(Platform::NavMeshObstacle& obstacle, const Platform::BoxCollider& collider) {
    obstacle.SetShape(Platform::NavMeshObstacle::ObstacleShape::Box);
    obstacle.SetCenter(collider.Center());
    obstacle.SetSize(collider.Size());
    obstacle.SetCarving(true);
}

}  // namespace Game
