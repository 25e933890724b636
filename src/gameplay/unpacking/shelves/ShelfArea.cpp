#include "gameplay/unpacking/shelves/ShelfArea.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

Platform::Bounds ShelfArea::RendererBounds(const Platform::Component& component) {
    if (const auto* renderer = component.GetComponent<Platform::MeshRenderer>()) return renderer->Bounds();
    return {component.GetTransform().Position(), Platform::Vector3::zero};
}

}  // namespace Game
