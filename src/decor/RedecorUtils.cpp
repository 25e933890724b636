/*
 * Turns a catalogue object into an icon for the interface: it strips what does not draw, fits the
 * rest into a box and lays a flat shadow under it. A Prepare function comes first, as it removes
 * behaviour and sets the layer and sorting order; ScaleAndRotateIconObject then poses the icon and
 * passes it on to ScaleAndPositionIconObject. The rotation it returns leaves out the additional
 * turn. Catalogue-specific steps go through one shared set of hooks, each tested before use, so
 * the code also runs with none set.
 */
#include "decor/RedecorUtils.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "decor/IDestroyable.h"
#include "economy/Layers.h"
#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/Vfx.h"

namespace Game::RedecorUtils {

namespace {

// The reset is registered once, on first use, and puts back an empty set of hooks.
IconObjectKinds& Kinds() {
    static IconObjectKinds kinds;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { kinds = {}; });
    return kinds;
}

// The component kinds Strip keeps in any case: without the transform, renderer or mesh there would
// be nothing to show.
bool Draws(const Platform::Component& component) {
    return dynamic_cast<const Platform::Transform*>(&component) || dynamic_cast<const Platform::Renderer*>(&component) ||
           dynamic_cast<const Platform::MeshFilter*>(&component);
}

/// Effects first, on the active objects only: what an inactive child carries stays as it is.
/// The icon itself counts whatever its own flag (an icon is made parked, inactive).
void DestroyEffects(Platform::GameObject& object, bool icon = false) {
    if (!icon && !object.ActiveSelf()) return;
    for (auto* component : object.Components())
        if (dynamic_cast<Wendax::UI::Vfx*>(component)) Platform::Object::Destroy(component);
    // Children are called without the icon flag, so an inactive child ends the walk for its whole
    // branch.
    for (auto* child : object.Children()) DestroyEffects(*child);
}

void Strip(Platform::GameObject& object, int sortingOrder, bool keepCatalogueComponents, bool icon = false) {
    if (!icon && !object.ActiveSelf()) return;
    const auto& kinds = Kinds();
    for (auto* component : object.Components()) {
        if (auto* renderer = dynamic_cast<Platform::Renderer*>(component)) {
            renderer->SetSortingOrder(sortingOrder);
            TurnOnZWriteIfNeeded(*renderer);
        }
        if (Draws(*component)) continue;
        if (keepCatalogueComponents && kinds.IsCatalogueComponent && kinds.IsCatalogueComponent(*component)) {
            // Colliders do not count as drawing and may go in this same pass, so a kept component
            // must drop its hold on them.
            if (kinds.ForgetColliders) kinds.ForgetColliders(*component);
            continue;
        }
        // Such a component ends itself through its own ForceDestroy instead of a plain Destroy.
        if (auto* destroyable = dynamic_cast<IDestroyable*>(component))
            destroyable->ForceDestroy();
        else
            Platform::Object::Destroy(component);
    }
    for (auto* child : object.Children()) Strip(*child, sortingOrder, keepCatalogueComponents);
}

void Prepare(Platform::GameObject& icon, int sortingOrder, bool keepCatalogueComponents) {
    DestroyEffects(icon, true);
    Strip(icon, sortingOrder, keepCatalogueComponents, true);
    Layers::SetLayer(icon, Layers::UI());
}

}  // namespace

void SetIconObjectKinds(IconObjectKinds kinds) { Kinds() = std::move(kinds); }

void PrepareIconObject(Platform::GameObject& icon, int sortingOrder) { Prepare(icon, sortingOrder, true); }

// Differs from PrepareIconObject in one point: catalogue components are destroyed as well.
void PrepareStuffIconObject(Platform::GameObject& icon, int sortingOrder) { Prepare(icon, sortingOrder, false); }

void SetSortingOrder(Platform::GameObject& icon, int sortingOrder) {
    for (auto* renderer : GetRenderers(icon, false)) renderer->SetSortingOrder(sortingOrder);
}

std::vector<Platform::Renderer*> GetRenderers(const Platform::GameObject& object, bool includeInactive) {
    return object.GetComponentsInChildren<Platform::Renderer>(includeInactive);
}

// Tests the shared materials first, so a renderer without the transparent shader leaves early and
// keeps its list untouched.
void TurnOnZWriteIfNeeded(Platform::Renderer& renderer) {
    const auto& shared = renderer.SharedMaterials();
    const bool needed = std::any_of(shared.begin(), shared.end(), [](const auto& material) {
        return material && material->GetShader() && material->GetShader()->Name() == TransparentShader;
    });
    if (!needed) return;
    static const int zWrite = Platform::Material::PropertyToID("_ZWriteOpt");
    auto own = renderer.GetMaterials();
    for (auto& material : own)
        if (material && material->GetShader() && material->GetShader()->Name() == TransparentShader) material->SetInt(zWrite, 1);
    renderer.SetSharedMaterials(std::move(own));
}

// Inactive renderers count, since an icon may be measured while it is parked. The first box is
// taken as it is: joined to a default box at the origin, a renderer from x = 5 to 7 would measure
// 0 to 7. With no renderers the result is a default box.
Platform::Bounds GetWorldBounds(const Platform::GameObject& object) {
    std::optional<Platform::Bounds> box;
    for (const auto* renderer : GetRenderers(object, true)) {
        const auto bounds = renderer->Bounds();
        if (box)
            box->Encapsulate(bounds);
        else
            box = bounds;
    }
    return box.value_or(Platform::Bounds());
}

// The size as the parent's transform shows it: 100 by 50 under a parent scaled by 0.01 gives 1 by
// 0.5. The rect's own scale is left out.
Platform::Vector2 GetWorldBounds(const Platform::RectTransform& rect) {
    const auto area = rect.GetRect();
    const auto* parent = rect.GetTransform().Parent();
    if (!parent) return {area.width, area.height};
    const auto low = parent->TransformPoint(rect.GetTransform().LocalPosition() + Platform::Vector3(area.x, area.y, 0));
    const auto high = parent->TransformPoint(rect.GetTransform().LocalPosition() + Platform::Vector3(area.x + area.width, area.y + area.height, 0));
    return {high.x - low.x, high.y - low.y};
}

// The smaller ratio wins: an object of 2 by 4 in a box of 100 by 100 gets min(50, 25) = 25. With
// no extent on either axis the scale stays.
void ScaleAndPositionIconObject(Platform::GameObject& icon, const Platform::RectTransform* parent, Platform::Vector2 iconBounds,
                                bool updateWorldPosition, bool offsetZPosition) {
    auto& transform = icon.GetTransform();
    const auto bounds = GetWorldBounds(icon);
    const auto size = bounds.size();
    // Width and height fit; the depth plays no part. An axis the object has no extent on does
    // not limit it.
    float factor = 1.0f;
    bool limited = false;
    for (auto [have, room] : {std::pair{size.x, iconBounds.x}, std::pair{size.y, iconBounds.y}}) {
        if (have <= 0.0f) continue;
        factor = limited ? std::min(factor, room / have) : room / have;
        limited = true;
    }
    if (limited) transform.SetLocalScale(transform.LocalScale() * factor);
    // The box was measured before scaling, so the distance from pivot to centre is multiplied by
    // the factor. Pivot at 0, centre at 2 and factor 3 would put the centre at 6; the offset of -6
    // brings it back.
    const auto pivot = transform.Position();
    Platform::Vector3 offset{factor * (pivot.x - bounds.center.x), factor * (pivot.y - bounds.center.y), factor * (pivot.z - bounds.center.z)};
    Platform::Vector3 nearer{};
    if (offsetZPosition) {
        // The far face of the box comes to the plane, and the whole object before it.
        offset.z = factor * (pivot.z - (bounds.center.z + bounds.extents.z));
        nearer = {0, 0, -50.0f};
    }
    // The world branch replaces the position with the parent's; the local one adds to the position
    // the icon already has.
    if (updateWorldPosition && parent)
        transform.SetPosition(parent->GetTransform().Position() + offset + nearer);
    else
        transform.SetLocalPosition(transform.LocalPosition() + offset + nearer);
}

// The centre is taken in the current pose but the extents in the default one, so the shadow keeps
// its size while the icon is turned.
void ScaleAndPositionObjectShadow(Platform::RectTransform& shadow, Platform::GameObject& icon, Platform::Quaternion defaultRotation,
                                  Platform::Quaternion additionalRotation) {
    constexpr float Margin = 1.2f;
    constexpr float MaxSide = 200.0f;
    auto& transform = icon.GetTransform();
    const auto centre = GetWorldBounds(icon).center;
    const auto rotation = transform.Rotation();
    transform.SetRotation(defaultRotation);
    const auto extents = GetWorldBounds(icon).extents;
    auto& flat = shadow.GetTransform();
    flat.SetRotation(Platform::Quaternion::Euler({90.0f, 0.0f, 0.0f}));
    flat.SetPosition(centre);
    // Lying flat, the rect's height runs along z. An extent of 50 gives 2 * 50 * 1.2 = 120; an
    // extent of 100 would give 240 and is cut to 200.
    shadow.SetSizeDelta({std::min(2.0f * extents.x * Margin, MaxSide), std::min(2.0f * extents.z * Margin, MaxSide)});
    flat.SetRotation(additionalRotation * flat.Rotation());
    // Restored before the next line, which reads the icon's up direction to find its underside.
    transform.SetRotation(rotation);
    flat.SetPosition(flat.Position() - transform.Up() * extents.y - Platform::Vector3(0.0f, 0.01f, 0.0f));
}

Platform::Quaternion ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform* parent, Platform::Vector2 iconBounds,
                                              Platform::Vector3 objectDeltaRotation, Platform::Quaternion additionalRotation,
                                              bool updateWorldPosition, bool offsetZPosition) {
    auto& transform = icon.GetTransform();
    const auto& kinds = Kinds();
    // The hook gets only the y angle; if it is absent or declines, all three angles are applied
    // here.
    if (!kinds.PoseInCatalogue || !kinds.PoseInCatalogue(icon, objectDeltaRotation.y))
        transform.SetRotation(Platform::Quaternion::Euler(objectDeltaRotation));
    const auto defaultRotation = transform.Rotation();
    // Must come before the fitting, because the world box depends on the rotation.
    transform.SetRotation(additionalRotation * defaultRotation);
    // A box of almost zero size means "use the parent's size".
    if (iconBounds.x * iconBounds.x + iconBounds.y * iconBounds.y < 1e-10f && parent) iconBounds = GetWorldBounds(*parent);
    ScaleAndPositionIconObject(icon, parent, iconBounds, updateWorldPosition, offsetZPosition);
    return defaultRotation;
}

// The empty box makes the parent's own size the limit; the icon is placed at the parent and
// brought in front of its plane.
Platform::Quaternion ScaleAndRotateIconObject(Platform::GameObject& icon, const Platform::RectTransform& parent,
                                              Platform::Quaternion additionalRotation) {
    return ScaleAndRotateIconObject(icon, &parent, {}, {}, additionalRotation, true, true);
}

}  // namespace Game::RedecorUtils
