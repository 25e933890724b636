#pragma once
// A wall tile's paint overlay: a unit quad in front of the tile item whose texture coordinates
// address the tile's cell of the one paint mask (a 1024 × 1024 RGBA render texture shared by
// every overlay, read as "_MaskTex"). While its wall is edited with a paint box selected, a touch
// or a long enough finger move stamps the brush "WallPaint/WallBrush2", tinted with the paint,
// into the mask and wears the coverage points of the tile and of the neighbours it reaches (the
// wall's WallBrush keeps them); a tile that is covered, or touched a third time with one paint, is
// filled with the paint's colour and reported to the wall. With a wallpaper box a tap completes
// the tile, its cell left transparent. Headless the overlay is not drawn: the mask is its picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/input/GestureTargets.h"
#include "gameplay/customisation/WallPaintMask.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class CommandBuffer;
class Material;
class RenderTexture;
class Texture2D;
}  // namespace Platform

namespace Game {

class MaterialBox;
class RedecorLibraryObject;
class RedecorWall;

/// Scene component on the overlay object below a tile item (with its mesh filter and a collider
/// for the touches); main thread.
class WallBrushTile : public Platform::Component, public ITouchable, public IClickable {
public:
    using StateHandler = std::function<void(WallBrushTile&, MaterialBox*)>;
    static constexpr const char* BrushTexturePath = "WallPaint/WallBrush2";
    static constexpr const char* BrushShaderPath = "WallPaint/WallOneBrushShader";
    static constexpr const char* SolidColorShaderPath = "WallPaint/WallTileSolidColor";
    static constexpr const char* MaskTextureProperty = "_MaskTex";
    /// A cell fill is the cell: 2 × 0.05 mask units square; so is a stamp.
    static constexpr float CellQuadSize = 2.0f * WallPaintMask::CellSize;

    WallBrushTile() = default;
    /// A template's copy: none of its state.
    WallBrushTile(const WallBrushTile& other) : IClickableBase(other), Platform::Component(other), ITouchable(other), IClickable(other) {}

    /// Called once by the wall: the tile's index among the wall's tiles, its mask cell and the
    /// wall's handler of finished tiles; the overlay gets a quad whose texture coordinates are the
    /// cell's corners and the mask as "_MaskTex".
    void Init(RedecorWall& wall, std::int32_t index, WallPaintMask::Cell cell, StateHandler onStateChanged);
    std::int32_t Index() const { return _index; }
    const WallPaintMask::Cell& Cell() const { return _cell; }
    /// The tile's points are worn down to the threshold (or it was completed).
    bool CheckpointsIsDone() const;
    /// Completes the tile with the selected box's material and object (nothing without one).
    void CompleteTile(bool raiseEvent);
    /// Nothing when it is completed with that object already; else its cell is filled from the
    /// completed state and, with `raiseEvent` and a selected box, the wall is told.
    void CompleteTile(std::shared_ptr<Platform::Material> material, const RedecorLibraryObject* object, bool raiseEvent);
    /// Fills the cell: transparent for a wallpaper, the material's colour for a paint; nothing
    /// while not completed.
    void DrawCompletedQuad();
    const RedecorLibraryObject* CompletedObject() const { return _completedLibObject; }
    /// The mask position (−1 to 1) of a world point on the overlay.
    Platform::Vector2 MaskPositionOf(Platform::Vector3 worldPoint) const;

    /// The paint mask, made on first use and kept for the life of the process.
    static const std::shared_ptr<Platform::RenderTexture>& PaintTexture();
    /// Clears the whole mask to transparent black.
    static void ClearPaintTexture();
    /// The brush picture, read on first use: a missing or malformed one is one error naming it and
    /// a round brush stands in.
    static std::shared_ptr<const Platform::Texture2D> BrushTexture();
    /// Registers the two paint shaders under their paths.
    static void RegisterShaders();
    /// One command list into the mask under identity view and projection: `record` adds its
    /// draws; the brush and solid-colour materials carry `paint` while it runs.
    static void DrawToMask(const std::function<void(Platform::CommandBuffer&)>& record, const Platform::Color* paint);
    /// A stamp at mask position `p`, turned by a random whole number of degrees.
    static void RecordStamp(Platform::CommandBuffer& commands, Platform::Vector2 p);
    /// The cell of `cell` filled with `color` (then the solid colour is `paint` again, when given).
    static void FillCell(const WallPaintMask::Cell& cell, Platform::Color color, const Platform::Color* paint);

    // ITouchable
    void OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchStop() override {}
    /// Active, and the wall has a selected box that is not a wallpaper box.
    bool CanBeTouched() const override;

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    /// With a selected box that has units on the finger: completes the tile.
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    /// Active, and the wall has a selected wallpaper box.
    bool CanBeClicked() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<WallBrushTile>(*this); }

private:
    /// The wall's selected box when it may paint now: units on the finger, and not wallpaper
    /// unless `wallpaperToo`.
    MaterialBox* UsableBox(bool wallpaperToo) const;
    Platform::Vector2 LocalOf(Platform::Vector3 worldPoint) const;
    /// The brush's stamps drawn, then every tile it completed filled and reported.
    void Apply(const std::vector<Platform::Vector2>& stamps, const std::vector<std::size_t>& completed, MaterialBox& box);
    /// The brush already marked it completed: remember, fill and report.
    void Completed(std::shared_ptr<Platform::Material> material, const RedecorLibraryObject* object, bool raiseEvent);
    void PlayPaintEffect(Platform::Vector3 hitPoint, Platform::Vector3 hitNormal, MaterialBox& box, bool start);

    /// The wall above the tile, which outlives it.
    RedecorWall* _wall = nullptr;
    std::int32_t _index = 0;
    WallPaintMask::Cell _cell;
    StateHandler _onStateChanged;
    std::shared_ptr<Platform::Material> _completedTileMaterial;
    const RedecorLibraryObject* _completedLibObject = nullptr;
};

}  // namespace Game
