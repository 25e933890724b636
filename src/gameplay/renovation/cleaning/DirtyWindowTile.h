#pragma once
// The dirt of a dirty window: the texture sheet whose pieces the tiles show (DirtyWindowTexture)
// and one tile of dirt (DirtyWindowTile). Each touch on a tile stamps the brush into its window's
// clean mask and wipes the tile's checkpoints under it; a tile with at most two of its 60 left
// fades out over 0.25 s and reports itself to the window once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/GestureTargets.h"
#include "gameplay/customisation/Checkpoints.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class Material;
}  // namespace Platform

namespace Game {

class DirtyWindow;

/// The sheet of dirt pictures on an object of the recycle library's "DirtyWindowsTextures"
/// category, beside the renderer whose material the tiles are drawn with. Scene component; main
/// thread.
class DirtyWindowTexture : public Platform::Component {
public:
    /// One piece in texture coordinates (0..1).
    struct Tile {
        Platform::Vector2 uvBL, uvTR;
    };

    float tileWidth = 0.1f, tileHeight = 0.1f;
    float paddingX = 0.0112f, paddingY = 0.0112f;
    float marginX = 0.0245f, marginY = 0.0245f;
    std::vector<Tile> tiles;
    /// Indices of pieces not handed out yet.
    std::vector<std::int32_t> possibleTiles;

    /// Authoring: the pieces from the six layout values, column by column.
    void RebuildTiles();
    /// The next random piece: none is handed out twice until all were; none for an empty sheet.
    std::optional<Tile> GetRandomTile();
    /// The shared material of the renderer beside it, or null.
    std::shared_ptr<Platform::Material> GetMaterial() const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DirtyWindowTexture>(*this); }
};

/// Scene component on a tile object below its window, beside its mesh filter, renderer and
/// collider; main thread. Touchable while enabled (the window enables it while being cleaned).
class DirtyWindowTile : public Platform::Component, public ITouchable {
public:
    using CompletedHandler = std::function<void(DirtyWindowTile&)>;
    static constexpr std::int32_t CheckpointColumns = 6, CheckpointRows = 10;
    /// Checkpoints that may stay for the tile to count as clean.
    static constexpr std::int32_t AllowedLeftCheckpoints = 2;
    static constexpr float FadeTime = 0.25f;

    DirtyWindowTile() = default;
    /// A template's copy: its wall shelf, none of its state.
    DirtyWindowTile(const DirtyWindowTile& other) : Platform::Component(other), _wallShelf(other._wallShelf) {}

    /// A grid shelf of the tile, hidden until the whole window is clean (authored).
    Platform::ObjectRef<GridShelf> _wallShelf;

    /// The window's tile number `tileIndex` showing the piece uvBL..uvTR: the window's material and
    /// mask, a quad of that piece, 6 × 10 checkpoints inside the piece, its wall shelf hidden.
    void Init(DirtyWindow& window, std::int32_t tileIndex, Platform::Vector2 uvBL, Platform::Vector2 uvTR, CompletedHandler onCompleted);
    std::int32_t TileIndex() const { return _tileIndex; }
    /// Had checkpoints and at most two are left.
    bool IsCompleted() const { return _checkpoints.IsDone(AllowedLeftCheckpoints); }
    const Checkpoints& TileCheckpoints() const { return _checkpoints; }
    bool Finalizing() const { return _finalizing; }
    Platform::Vector2 UvBL() const { return _uvBL; }
    Platform::Vector2 UvTR() const { return _uvTR; }
    /// The quad's corners in the mask's drawing space (−1..1).
    Platform::Vector2 QuadBL() const { return _quadBL; }
    Platform::Vector2 QuadTR() const { return _quadTR; }

    /// Checkpoints done, the tile's object off and, when asked, the window told.
    void Complete(bool callCompletedEvent);
    /// Clean, active, enabled and not fading yet: fades out, then completes.
    void CompleteIfNeeded();
    void AutoFinishCleaning();
    void SetMaxAlpha(float alpha);
    float MaxAlpha() const;
    /// The tile, its renderer and collider off; its wall shelf on.
    void EnableWallShelf();
    void PrepareForReplay();
    /// Fades out over 0.25 s, then the tile's object goes off.
    void Replay();

    /// 2 × (uvBL + (local.xy + 0.5) × uvSize) − 1: a point of the quad in the mask's drawing space.
    Platform::Vector2 GetTexturePosByLocalPos(Platform::Vector2 localPos) const;
    Platform::Vector2 GetBrushCenterPosition(Platform::Vector3 touchWorldPoint) const;
    /// Wipes the checkpoints within a quarter of the brush size of the drawing-space point.
    void UpdateCheckpoints(Platform::Vector2 uv);
    Platform::Vector2 LocalPosByUV(Platform::Vector2 uv) const;
    /// The brush centre of the latest stamp of any tile, in drawing space.
    static Platform::Vector2 LastBrushPosition();

    Platform::MeshFilter* MeshFilter() const;
    Platform::MeshRenderer* MeshRenderer() const;
    Platform::Collider* Collider() const;

    // ITouchable
    void OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 hitPoint, Platform::Vector3 hitNormal) override;
    void OnTouchStop() override;
    bool CanBeTouched() const override { return Enabled(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DirtyWindowTile>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Stamp(Platform::Vector3 hitPoint);

    mutable Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    mutable Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    Platform::Vector2 _uvBL, _uvTR, _uvSize{1.0f, 1.0f};
    Platform::Vector2 _quadBL{-1.0f, -1.0f}, _quadTR{1.0f, 1.0f};
    CompletedHandler _onCompleted;
    /// The window above the tile, which outlives it.
    DirtyWindow* _window = nullptr;
    std::int32_t _tileIndex = 0;
    Checkpoints _checkpoints;
    bool _finalizing = false;
};

}  // namespace Game
