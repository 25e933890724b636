/*
 * Turns a pointer position into a ray through the camera on the same object and appends what it
 * hits to the caller's list, leaving earlier results in place. Without an active camera it adds
 * nothing.
 */
#include "platform/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace Platform {

Camera* PhysicsRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay({eventData.Position.x, eventData.Position.y, 0.0f});
    auto hits = Physics::RaycastAll(ray.origin, ray.direction, camera->FarClipPlane() - camera->NearClipPlane(), _eventMask);
    // Nearest first; the stable sort leaves hits at equal distances in the order the cast returned
    // them.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const auto& hit : hits)
        results.push_back({&hit.collider->GetGameObject(), const_cast<PhysicsRaycaster*>(this), SortingOrderBelowCanvases, hit.distance, 0});
}

}  // namespace Platform
