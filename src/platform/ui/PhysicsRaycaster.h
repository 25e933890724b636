#pragma once
// Finds the colliders under a screen point, seen through the camera on the same object.
#include <limits>
#include <memory>
#include <vector>

#include "platform/ui/BaseRaycaster.h"

namespace Platform {

class Camera;

/// Casts the camera's screen ray (up to its far clip) against the colliders on the layers of
/// `EventMask`. Its hits come after every canvas's (objects of the room lie under the
/// interface), nearest first; a collider that holds the camera's ray origin is not hit.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster&) = default;

    /// The camera on the same object, or null.
    Camera* EventCamera() const;
    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }

    /// Hits carry this sorting order, below any canvas.
    static constexpr int SortingOrderBelowCanvases = std::numeric_limits<int>::min();

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PhysicsRaycaster>(*this); }

private:
    int _eventMask = -1;
};

}  // namespace Platform
