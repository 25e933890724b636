/*
 * Manages the material slots of renderers and works out the world boxes of what they draw.
 * _sharedMaterials and _instanced run in parallel: a slot's flag tells whether its material is
 * already this renderer's own copy, and the setters clear it when they replace the material. Each
 * Bounds method finds a local box and passes it to TransformBounds, or answers a box without size
 * at the object's position when there is nothing to measure.
 */
#include "platform/render/Renderer.h"

#include <mutex>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace Platform {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      _sharedMaterials(other._sharedMaterials),
      // A copy of a renderer shares its materials until it takes copies of its own.
      _instanced(other._sharedMaterials.size(), false),
      _propertyBlock(other._propertyBlock),
      _sortingOrder(other._sortingOrder),
      _sortingLayerName(other._sortingLayerName),
      _castShadows(other._castShadows) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _sharedMaterials = std::move(materials);
    // Both vectors must keep the same length, since OwnCopy indexes them with the same slot.
    _instanced.assign(_sharedMaterials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_sharedMaterials.empty()) {
        _sharedMaterials.push_back(std::move(material));
        _instanced.push_back(false);
        return;
    }
    _sharedMaterials.front() = std::move(material);
    _instanced.front() = false;
}

// Makes the slot's material private on first request; later calls return the same copy. The slot
// must exist. `material` is a reference into the vector, so assigning to it changes this
// renderer's slot while others keep the shared original.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    auto& material = _sharedMaterials[slot];
    if (!material || _instanced[slot]) return material;
    auto copy = std::make_shared<Material>(*material);
    copy->SetName(material->Name() + " (Instance)");
    material = std::move(copy);
    _instanced[slot] = true;
    return material;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return _sharedMaterials.empty() ? nullptr : OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (std::size_t slot = 0; slot < _sharedMaterials.size(); ++slot) OwnCopy(slot);
    return _sharedMaterials;
}

// Finds the layer name in a process-wide list and appends it when new, so numbers follow the order
// of first queries, not of SetSortingLayerName calls: after "Default" at 0, the first new name
// asked for gets 1. Names are never removed, so a number stays valid.
int Renderer::SortingLayerID() const {
    static std::mutex guard;
    static std::vector<std::string> layers{"Default"};
    // Held over both search and append, so two threads cannot add the same name twice.
    std::scoped_lock lock(guard);
    for (std::size_t index = 0; index < layers.size(); ++index)
        if (layers[index] == _sortingLayerName) return static_cast<int>(index);
    layers.push_back(_sortingLayerName);
    return static_cast<int>(layers.size() - 1);
}

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    const Vector3 lo = local.min(), hi = local.max();
    // Starts at a real corner; a box started at the world origin would always include the origin.
    Bounds world(transform.TransformPoint(lo), Vector3::zero);
    // The bits of `corner` choose hi or lo for x, y and z: 5 (binary 101) is (hi.x, lo.y, hi.z).
    // All eight corners count, because after a rotation any of them can be the outermost.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(transform.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

Bounds MeshRenderer::Bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    // Inside the class, Bounds names the method, so the type needs its namespace.
    if (!filter || !filter->SharedMesh()) return Platform::Bounds(GetTransform().Position(), Vector3::zero);
    return TransformBounds(GetTransform(), filter->SharedMesh()->Bounds());
}

std::optional<Bounds> SkinnedMeshRenderer::LocalBounds() const {
    if (_localBounds) return _localBounds;
    if (_sharedMesh) return _sharedMesh->Bounds();
    return std::nullopt;
}

Bounds SkinnedMeshRenderer::Bounds() const {
    const auto local = LocalBounds();
    if (!local) return Platform::Bounds(GetTransform().Position(), Vector3::zero);
    return TransformBounds(GetTransform(), *local);
}

Vector2 SpriteRenderer::Size() const {
    // Also keeps a zero PixelsPerUnit out of the divisions below.
    if (!_sprite || _sprite->PixelsPerUnit() <= 0.0f) return Vector2::zero;
    return {_sprite->Width() / _sprite->PixelsPerUnit(), _sprite->Height() / _sprite->PixelsPerUnit()};
}

Bounds SpriteRenderer::Bounds() const {
    if (!_sprite) return Platform::Bounds(GetTransform().Position(), Vector3::zero);
    const Vector2 size = Size();
    // The pivot sits at the object's origin; flipping mirrors the picture about it.
    Vector2 pivot = _sprite->Pivot();
    if (_flipX) pivot.x = 1.0f - pivot.x;
    if (_flipY) pivot.y = 1.0f - pivot.y;
    // The offset from pivot to middle, in world units. With size.x 2 and pivot.x 0 the centre is
    // at 1 and the box spans 0 to 2; FlipX makes the pivot 1, so the centre is at -1 and the box
    // spans -2 to 0.
    const Vector3 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
    return TransformBounds(GetTransform(), Platform::Bounds(center, {size.x, size.y, 0.0f}));
}

}  // namespace Platform
