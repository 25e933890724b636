#pragma once
// What the event system casts pointer positions through.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

/// A source of pointer hits: graphics of a canvas, colliders seen by a camera. Main thread.
class BaseRaycaster : public Component {
public:
    /// Appends the hits under the event's position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
};

}  // namespace Platform
