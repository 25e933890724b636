#pragma once
// A dirty window: a window model covered by dirt tiles the player rubs clean with the sponge. A
// tap flies the camera to it, hides the room's furniture in the way and lets the tiles take
// touches; each touch stamps the brush into the window's clean mask (a 512 × 512 red-only render
// texture the tiles' material reads) and wipes the touched tile's checkpoints. The window counts
// its clean tiles, saves their indices and, with the last, turns its tiles into wall shelves.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/GestureTargets.h"
#include "game/level/ISaveable.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/cleaning/DirtyWindowTile.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class CommandBuffer;
class Material;
class Mesh;
class RenderTexture;
}  // namespace Platform

namespace Game {

/// Scene component on the window's object, beside its collider and model; its tiles are
/// DirtyWindowTile objects below it. Main thread.
class DirtyWindow : public AbstractRenovationObject, public IClickable, public ISaveable {
public:
    static constexpr int CleanTextureSize = 512;
    static constexpr float CleaningZoom = 8.0f;
    static constexpr float EffectLifetime = 2.0f;
    static constexpr float TileEffectScale = 0.5f;
    /// How far the window's effect stands in front of it.
    static constexpr float WindowEffectOffset = 0.2f;
    /// A drawing step of a stamp: the buffer aims at the mask; draw the quad with the material.
    using DrawStep = std::function<void(Platform::CommandBuffer&, const std::shared_ptr<Platform::Material>&, const std::shared_ptr<Platform::Mesh>&)>;

    DirtyWindow() = default;
    /// A template's copy: none of its state.
    DirtyWindow(const DirtyWindow& other) : AbstractRenovationObject(other), ISaveable(other) {}
    ~DirtyWindow() override;

    // --- queries ---
    const std::vector<std::vector<DirtyWindowTile*>>& TilesColumns() const { return _tilesColumns; }
    /// Tiles in the first column.
    std::int32_t TilesRows() const;
    /// Every tile found below the window (columns may differ in length).
    std::int32_t TilesCount() const { return _allTilesCount; }
    std::int32_t CompletedTilesCount() const { return static_cast<std::int32_t>(_completedTiles.size()); }
    const std::vector<std::int32_t>& CompletedTiles() const { return _completedTiles; }
    /// Raised after each tile that completes.
    RenovationObjectEvent& OnTileCompleted() { return _onTileCompleted; }
    const std::shared_ptr<Platform::Material>& TilesMaterial() const { return _tilesMaterial; }
    /// The clean mask: null before preparation.
    const std::shared_ptr<Platform::RenderTexture>& CleanTexture() const { return _cleanTexture; }
    const std::shared_ptr<Platform::Material>& BrushMaterial() const { return _brushMaterial; }
    Platform::Collider* Collider() const;
    Game::RedecorModel* RedecorModel() const;
    const HashedString& ID() const;
    bool IsCleaning() const { return _cleaning; }

    // --- cleaning ---
    /// The tap: camera, locks, tiles on, furniture in the way hidden, sponge.
    void StartCleaning();
    /// Leaves cleaning (the exit button's action too); completed tiles stay completed.
    void ForceExit() override;
    /// One brush stamp into the mask through `draw`, executed at once.
    void DrawToCleanTexture(const DrawStep& draw);
    /// Fills the mask with black.
    void ClearCleanTexture();
    /// The mask as a PNG file at `path` (inspection); false when it cannot be written.
    bool WriteCleanTexture(const std::string& path) const;
    /// The room's furniture models hidden while cleaning.
    const std::vector<Platform::ObjectRef<Game::RedecorModel>>& HiddenModels() const { return _hiddenModels; }

    // IRenovationObject
    /// At least one tile, and every tile clean.
    bool IsCompleted() const override { return _allTilesCount > 0 && CompletedTilesCount() >= _allTilesCount; }
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The mask and the brush, then the tiles: a dirt sheet drawn, each tile its piece and index.
    void InitAfterGeneration() override;
    /// Every tile completes (each telling the window), then the completion once more.
    void AutoComplete(Platform::KeyCode key) override;
    void EnableEdit(bool enableEdit, bool /*showEditPin*/) override { SetEnabled(enableEdit); }
    void MemorizeForReplay() override {}
    /// The mask cleared and every tile dirty and shown again.
    void PrepareForReplay() override;
    /// One tile a frame, column by column.
    std::function<bool()> Replay() override;
    bool AllowAutohint() const override { return true; }
    bool CanSkip() const override { return !_skipInProgress && !IsCompleted(); }
    void Skip() override;
    std::int32_t StepsCount() const override { return _allTilesCount; }
    std::int32_t CompletedStepsCount() const override { return CompletedTilesCount(); }

    // IClickable
    void OnPointerDown(Platform::Vector2) override {}
    void OnPointerUp(Platform::Vector2) override {}
    void OnClick(Platform::Vector2 screenPos, Platform::Vector3 hitPoint) override;
    bool CanBeClicked() const override { return Enabled() && !IsCompleted(); }

    // ISaveable
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// False without a record; indices outside the tiles are dropped, each index once; a list
    /// with every tile finishes the window.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DirtyWindow>(*this); }

private:
    void PrepareCleanTexture();
    void InitTiles();
    void ForeachTile(const std::function<void(DirtyWindowTile&)>& action) const;
    void TileCompletedCallback(DirtyWindowTile& tile);
    void StopCleaningIfAllDone();
    void EnableWallShelfs();
    void HideAllVisibleRoomContent();
    void ShowTileEffect(const DirtyWindowTile& tile);
    void ShowWindowEffect();

    std::vector<std::vector<DirtyWindowTile*>> _tilesColumns;
    std::int32_t _allTilesCount = 0;
    mutable Platform::ObjectRef<Platform::Collider> _collider;
    mutable Platform::ObjectRef<Game::RedecorModel> _model;
    std::vector<std::int32_t> _completedTiles;
    RenovationObjectEvent _onTileCompleted;
    std::shared_ptr<Platform::Material> _tilesMaterial;
    Platform::Bounds _windowBB;
    std::vector<Platform::ObjectRef<Game::RedecorModel>> _hiddenModels;
    std::shared_ptr<Platform::RenderTexture> _cleanTexture;
    std::shared_ptr<Platform::Material> _brushMaterial;
    std::shared_ptr<Platform::Mesh> _brushQuad;
    float _lastBrushSize = -1.0f;
    mutable std::optional<HashedString> _id;
    bool _skipInProgress = false;
    bool _cleaning = false;
};

}  // namespace Game
