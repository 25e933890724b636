/*
 * Measures marked surfaces by their renderer and decides whether a snap falls wholly inside the
 * cells stored for an area.
 */
#include "gameplay/unpacking/shelves/ShelfArea.h"

#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Bounds ShelfArea::RendererBounds(const Platform::Component& component) {
    if (const auto* renderer = component.GetComponent<Platform::MeshRenderer>()) return renderer->Bounds();
    return {component.GetTransform().Position(), Platform::Vector3::zero};
}

bool ShelfArea::IsValidForStuff(Stuff& stuff, const SnapResult* snapResult) const {
    if (!stuff.TargetPlaces().IsValidPlace(*this, stuff) || !snapResult) return false;
    const CellsArea& cells = snapResult->cellsArea;
    // Both corners are inclusive: an area from (2,0) to (5,3) accepts (4,1) to (5,2) but not (5,1)
    // to (6,2).
    return cells.bl.wi >= _cellsArea.bl.wi && cells.bl.hi >= _cellsArea.bl.hi && cells.tr.wi <= _cellsArea.tr.wi &&
           cells.tr.hi <= _cellsArea.tr.hi;
}

}  // namespace Game
