#pragma once
// The boxes on the room's floor that hold one catalogue material: a can of paint and a box of
// wallpaper rolls for the walls, a box of floor tiles for the floors. A box drops in from the sky
// onto a free place of the floor grid, bounces when tapped (the tap picks its material), shows how
// much is left, can be dragged over the floor and is sold with a puff when the work is done.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/input/DragContracts.h"
#include "game/input/GestureTargets.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "ui/kit/Vfx.h"

namespace Platform {
class Material;
class BoxCollider;
}  // namespace Platform

namespace Game {

class RedecorLibraryObject;

/// Scene component on a box made from its template; main thread.
class MaterialBox : public Platform::Component, public IClickable, public IDragable {
public:
    std::shared_ptr<RedecorLibraryObject> LibraryObject;
    /// The object's material; its colour is a paint box's paint colour.
    std::shared_ptr<Platform::Material> PaintColorMaterial;
    /// Units the current pick may still use; a click refills it from CurrentCapacity.
    std::int32_t CapacityOnFinger = 0;
    std::int32_t TotalCapacity = 0;
    /// One unit is one finished tile.
    std::int32_t CurrentCapacity = 0;
    /// Units are not consumed.
    bool EndlessBox = false;
    /// Has landed (false while it drops in).
    bool IsInPlace = false;
    Platform::Event<MaterialBox&> BoxClick;

    ~MaterialBox() override;

    /// The active floor grid shelf with the largest area, a random free place for the collider's
    /// bounds on it (visible, not overlapping, towards the room camera); the box is moved so its
    /// bounds' centre lands there. False (the box stays) without a shelf or a place.
    bool MoveToRandomFloorSnap();
    /// Drops the box in from 30 units up after `delay`, squashes and springs back; then in place
    /// and `onComplete`.
    void ShowWithAnimation(float delay, std::function<void()> onComplete = {});
    /// Takes its snap area on its grid (when it has one) and activates the box.
    virtual void Show();
    /// Frees its snap area (when it has one) and deactivates the box.
    void Hide();
    /// In place at the world position with its default scale saved; its snap stays as it is.
    void RestoreSavedPosition(Platform::Vector3 position);
    /// A puff at the collider's centre, both capacities 0, hidden.
    void Sell();
    virtual void Select();
    virtual void Deselect();
    void EnableCollider(bool enable);
    Platform::Vector3 SaveDefaultScale();
    Platform::Vector3 DefaultScale() const { return _defaultScale; }
    /// The height at the default scale times 1.1, back to the default in 0.3 s.
    void BounceFX();
    /// One finished tile: nothing for an endless box, else a unit less on the finger and in the box.
    virtual void OnTileIsDone();
    virtual bool IsWallpaperBox() const { return false; }
    /// The box shows the material.
    virtual void SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) = 0;
    /// The selection arrow, found on first use below the box (inactive ones too); may be null.
    Wendax::UI::Vfx* Arrow() const;

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    /// Bounce, pick the material, then BoxClick.
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return true; }

    // IDragable
    Platform::Collider* Collider() const override;
    const SnapResult& CurrentSnap() const override { return _currentSnap; }
    void SetCurrentSnap(const SnapResult& snap) override { _currentSnap = snap; }
    const SnapSettings* LookForSnapSettings() const override { return &SnapSettings::LookForIDraggableSnap(); }
    void OnStartDrag() override {}
    void OnUpdateDrag() override {}
    void OnStopDrag() override {}
    bool CanBeDragged() const override { return true; }

protected:
    MaterialBox() = default;
    MaterialBox(const MaterialBox& other) : IClickableBase(other), Platform::Component(other), IClickable(other), IDragable(other) {}
    /// Capacities from the kind's setting, then the level display.
    void InitCapacity(std::int32_t capacity);
    /// CapacityOnFinger = CurrentCapacity.
    virtual void ProcessClick() { CapacityOnFinger = CurrentCapacity; }
    virtual void UpdateLevelDisplay() {}
    void OnDestroy() override;

private:
    mutable Platform::ObjectRef<Wendax::UI::Vfx> _arrow;
    mutable bool _arrowLooked = false;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    Platform::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    Platform::Tweening::Tween _bounceTween;
    SnapResult _currentSnap;
};

/// A can of paint: its surface rises and falls with what is left.
class PaintBox final : public MaterialBox {
public:
    static constexpr const char* TemplateName = "MaterialBox_Paint";
    /// The can keeps its first material and gets the paint as its second.
    Platform::ObjectRef<Platform::MeshRenderer> _boxColor;
    /// The paint surface.
    Platform::ObjectRef<Platform::MeshRenderer> _paintColor;
    float _maxBoxPaintLevel = 1.25f;
    float _minBoxPaintLevel = 0.25f;

    PaintBox() = default;
    PaintBox(const PaintBox& other);
    /// The template instantiated inactive below `parent`; null (logged) without it.
    static PaintBox* CreatePaintBox(Platform::Transform& parent);
    void Show() override;
    void SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) override;
    /// Tweens the surface's local height (its local y) to the level of what is left in 0.5 s.
    void UpdatePaintLevel();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PaintBox>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void UpdateLevelDisplay() override { UpdatePaintLevel(); }
};

/// A box of wallpaper rolls: every active mesh renderer below it is a roll.
class WallpaperBox final : public MaterialBox {
public:
    static constexpr const char* TemplateName = "MaterialBox_Wallpaper";

    WallpaperBox() = default;
    WallpaperBox(const WallpaperBox& other) : MaterialBox(other) {}
    static WallpaperBox* CreateWallpaperBox(Platform::Transform& parent);
    bool IsWallpaperBox() const override { return true; }
    void SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) override;
    void UpdateMaterialTiles();
    const std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& Rolls() const { return _wallpapers; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<WallpaperBox>(*this); }
    void Awake() override;
    void UpdateLevelDisplay() override { UpdateMaterialTiles(); }

private:
    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _wallpapers;
};

/// A box of floor tiles: every active mesh renderer below it but its own is a tile; its collider
/// fits what is shown.
class FloorBox final : public MaterialBox {
public:
    static constexpr const char* TemplateName = "MaterialBox_Floor";

    FloorBox() = default;
    FloorBox(const FloorBox& other) : MaterialBox(other) {}
    static FloorBox* Create(Platform::Transform& parent);
    void Show() override;
    void SetColorMarkerMaterial(const std::shared_ptr<Platform::Material>& material) override;
    void UpdateMaterialTiles();
    const std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& Tiles() const { return _floorMaterials; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<FloorBox>(*this); }
    void Awake() override;
    void UpdateLevelDisplay() override { UpdateMaterialTiles(); }

private:
    std::vector<Platform::ObjectRef<Platform::MeshRenderer>> _floorMaterials;
};

}  // namespace Game
