#pragma once
// Finds the graphics of one canvas under a screen point.
#include <memory>
#include <vector>

#include "platform/ui/BaseRaycaster.h"

namespace Platform {

class Canvas;

/// Sits on a canvas object and hits the graphics whose nearest canvas is that canvas: raycast
/// targets that are active and enabled, under canvas groups that block raycasts, whose rectangle
/// holds the point. A nested canvas needs a raycaster of its own.
class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    /// The canvas on the same object, or null.
    Canvas* GetCanvas() const;
    /// Appends the hits under the event's position, in draw order (nothing while the canvas is
    /// missing or disabled).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }
};

}  // namespace Platform
