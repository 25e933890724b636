#pragma once
// A floor to lay, in its least form: the catalogue entry on each of its tiles, and whether it is
// done; its pin opens the variant panel and the entry chosen there goes on every tile. Laying tile
// by tile from floor boxes comes with the floor's own edit.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"

namespace Game {

class LibraryObject;
class RedecorMaterial;

/// Scene component; main thread.
class RedecorFloor : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject {
public:
    /// The entry on each tile, or none.
    RedecorSurfaceTiles::Entries TileObjects;
    RedecorCategoryType _categoryType = RedecorCategoryType::Floor;
    /// Keeps its authored look (the replay then counts the floor as not animated).
    bool KeepPredefinedFloor = false;

    /// The floor's tile items below it (inactive ones too) in columns of about equal world x,
    /// the columns by ascending x, each by ascending z: neighbouring columns and rows are
    /// neighbouring tiles. Collected on first use.
    const std::vector<std::vector<RedecorMaterial*>>& FloorGrid();
    /// The worn look a renovation level starts with: every tile item takes the entry's material
    /// (one that does not load leaves the tiles as they are); the tiles' entries stay.
    void ApplyLevelStartLibraryObject(LibraryObject& object);
    /// The guid of the last level-start entry, or "".
    const std::string& LevelStartGuid() const { return _levelStartGuid; }

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(TileObjects.size()); }
    void SetTilesCount(std::int32_t count) { TileObjects.resize(count > 0 ? static_cast<std::size_t>(count) : 0, nullptr); }

    RedecorCategoryType CategoryType() const override { return _categoryType; }
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    /// Confirmed as its tiles are done, not with Next.
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The pin made and the variants drawn.
    void OnRunRenovationStage() override { PrepareForStageRun(std::nullopt); }
    void ApplyLibraryObject(RedecorLibraryObject* entry) override {
        if (entry)
            for (auto& tile : TileObjects) tile = entry;
    }
    RedecorSurfaceTiles::Entries GetAllTilesObjects() const { return RedecorSurfaceTiles::Collapse(TileObjects); }
    /// The floor's tiles are its direct children: the one nearest to `position` (the first of
    /// equals), or the floor itself when it has none.
    const Platform::Transform& GetClosestFloorTile(Platform::Vector3 position) const;
    /// As the wall's: a tile given no entry keeps what it had.
    void ApplyAllTiles(const std::vector<std::int32_t>& guidHashes) {
        const auto resolved = RedecorSurfaceTiles::Resolve(guidHashes, TileObjects.size(), _categoryType);
        for (std::size_t i = 0; i < TileObjects.size(); ++i)
            if (resolved[i]) TileObjects[i] = resolved[i];
    }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorFloor>(*this); }
    /// Every tile takes it, then the floor is complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override {
        if (!chosen) return;
        ApplyLibraryObject(chosen);
        Complete();
    }

private:
    std::optional<std::vector<std::vector<RedecorMaterial*>>> _floorGrid;
    std::string _levelStartGuid;
};

/// The mark a floor tile may carry: a tile left out of the floor's completion takes no stain.
/// Scene component; main thread.
class FloorPlaceholder : public Platform::Component {
public:
    bool DoNotCountForCompletion = false;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<FloorPlaceholder>(*this); }
};

}  // namespace Game
