#pragma once
// The components that draw: the renderer base with its materials, property block and sorting,
// the mesh renderer, the skinned mesh renderer and the sprite renderer. Headless nothing is
// drawn; they hold what a renderer would read and answer their world bounds.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"

namespace Platform {

class Mesh;
class Sprite;

/// Draws an object with materials. Enabled is the component's switch. Main thread.
class Renderer : public Component {
public:
    /// Entries may be null (an empty material slot).
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const { return _sharedMaterials.empty() ? nullptr : _sharedMaterials.front(); }
    /// Replaces the first slot (adding it when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// The first slot as a material of this renderer's own: on first use a shared material is
    /// replaced by a copy named "<name> (Instance)", so changes show on this renderer only.
    /// Null for an empty slot.
    std::shared_ptr<Material> GetMaterial();
    /// Every slot as its own copy, the same way.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    /// Copies the renderer's block into `block` (cleared first; empty without one).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    /// Takes a copy of `block`; an empty block removes the renderer's values.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }

    /// Order within the sorting layer: higher draws later (on top).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// "Default" unless set; unknown names join the process's sorting layer list.
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// The layer's place in that list ("Default" is 0).
    int SortingLayerID() const;

    /// Whether it casts shadows (on unless switched off); headless nothing reads it but the game.
    bool ShadowCasting() const { return _castShadows; }
    void SetShadowCasting(bool value) { _castShadows = value; }

    /// The world box of what it draws.
    virtual Platform::Bounds Bounds() const = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> _sharedMaterials;
    // Slots whose material already is this renderer's own copy.
    std::vector<bool> _instanced;
    MaterialPropertyBlock _propertyBlock;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _castShadows = true;
};

/// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    /// The mesh's bounds through the object's transform (the box of the eight corners); at the
    /// object's position with no size without a mesh.
    Platform::Bounds Bounds() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

/// Draws a mesh that bones deform (headless it stands as modelled): its own mesh, and the box in
/// the object's space that the deformed mesh stays within.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    /// The box set for the deformed mesh, else the mesh's own bounds; none without either.
    std::optional<Platform::Bounds> LocalBounds() const;
    void SetLocalBounds(Platform::Bounds bounds) { _localBounds = bounds; }

    /// The local box through the object's transform; at the object's position with no size
    /// without one.
    Platform::Bounds Bounds() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
    std::optional<Platform::Bounds> _localBounds;
};

/// Draws a sprite in the object's XY plane, one world unit per `PixelsPerUnit` pixels, placed by
/// its pivot and tinted by `Color`.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<const Platform::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite) { _sprite = std::move(sprite); }
    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// The sprite's size in world units before the transform (zero without a sprite).
    Vector2 Size() const;

    /// The sprite's rectangle through the object's transform; at the object's position with no
    /// size without a sprite.
    Platform::Bounds Bounds() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

private:
    std::shared_ptr<const Platform::Sprite> _sprite;
    Platform::Color _color = Platform::Color::white;
    bool _flipX = false;
    bool _flipY = false;
};

class Transform;
/// The world box of a local box under a transform: the box of its eight transformed corners.
Platform::Bounds TransformBounds(const Transform& transform, const Platform::Bounds& local);

}  // namespace Platform
