#include "decor/RedecorUtils.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

#include "economy/Layers.h"
#include "platform/math/Bounds.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Game::RedecorUtils {

namespace {

bool Draws(const Platform::Component& component) {
    return dynamic_cast<const Platform::Transform*>(&component) || dynamic_cast<const Platform::Renderer*>(&component) ||
           dynamic_cast<const Platform::MeshFilter*>(&component);
}

void Strip(Platform::GameObject& object, int sortingOrder) {
    for (auto* component : object.Components()) {
        if (auto* renderer = dynamic_cast<Platform::Renderer*>(component)) renderer->SetSortingOrder(sortingOrder);
        if (!Draws(*component)) Platform::Object::Destroy(component);
    }
    for (auto* child : object.Children()) Strip(*child, sortingOrder);
}

std::optional<Platform::Bounds> DrawnBounds(const Platform::GameObject& icon) {
    std::optional<Platform::Bounds> box;
    for (const auto* renderer : icon.GetComponentsInChildren<Platform::Renderer>(true)) {
        const auto bounds = renderer->Bounds();
        if (box)
            box->Encapsulate(bounds);
        else
            box = bounds;
    }
    return box;
}

}  // namespace

void PrepareIconObject(Platform::GameObject& icon, int sortingOrder) {
    Strip(icon, sortingOrder);
    Layers::SetLayer(icon, Layers::Render3Dto2D());
}

void ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform& parent,
                              Platform::Quaternion additionalRotation) {
    auto& transform = icon.GetTransform();
    transform.SetRotation(additionalRotation * transform.Rotation());
    const auto drawn = DrawnBounds(icon);
    if (!drawn) return;
    Platform::Vector3 corners[4];
    parent.GetWorldCorners(corners);
    Platform::Bounds target(corners[0], {});
    for (const auto& corner : corners) target.Encapsulate(corner);
    const auto size = drawn->size();
    const auto room = target.size();
    // The drawn box's largest face side that has room; a flat object keeps its scale on that axis.
    float scale = 0.0f;
    for (auto [have, fit] : {std::pair{size.x, room.x}, std::pair{size.y, room.y}})
        if (have > 0.0f) scale = scale > 0.0f ? std::min(scale, fit / have) : fit / have;
    if (scale > 0.0f) transform.SetLocalScale(transform.LocalScale() * scale);
    // Scaling moves the drawn centre with the pivot; put it where the rectangle's centre is.
    const auto after = DrawnBounds(icon).value_or(*drawn);
    const auto shift = target.center - after.center;
    transform.SetPosition(transform.Position() + Platform::Vector3(shift.x, shift.y, target.center.z - transform.Position().z));
}

}  // namespace Game::RedecorUtils
