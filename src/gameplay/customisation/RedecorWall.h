#pragma once
// A wall to paint or wallpaper, in its least form: its tiles' looks, the catalogue entry on each
// tile, and whether it is done; its pin opens the variant panel and the entry chosen there goes on
// every tile. Painting by rubbing, wallpapering by columns and the saved wall come with the wall's
// own edit.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"

namespace Game {

class LibraryObject;
class RedecorMaterial;

/// Scene component; main thread.
class RedecorWall : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject {
public:
    enum class TileLook { None, Paint, Wallpaper };
    struct Tile {
        bool HardToPaint = false;
        TileLook Look = TileLook::None;
        /// The catalogue entry on the tile, or none.
        const RedecorLibraryObject* Object = nullptr;
    };
    std::vector<Tile> Tiles;
    /// The category its entries come from.
    RedecorCategoryType _categoryType = RedecorCategoryType::Wall;
    /// Keeps its authored look (the replay then runs the walls one after another).
    bool KeepPredefinedWall = false;

    using Column = std::vector<RedecorMaterial*>;
    /// A column's tiles share a vertical line: x and z within this of its first tile.
    static constexpr float SameColumnDistance = 0.1f;
    /// Neighbouring columns farther apart than this along the wall have a spacer between them.
    static constexpr float ColumnGap = 2.5f;
    /// The tiles' columns in wall order, each bottom first, with an empty spacer wherever the
    /// surface turns a corner or breaks off; writes every tile's TileColumn (spacers counted) and
    /// TileRow. Along a wall of constant z the columns run towards +x, the one at the larger z
    /// first; along one of constant x towards −z.
    static std::vector<Column> CollectWallsCollumns(const std::vector<RedecorMaterial*>& tiles);

    /// The wall's tile items below it (inactive ones too) as CollectWallsCollumns orders them;
    /// collected on first use.
    const std::vector<Column>& WallsColumns();
    /// The worn look a renovation level starts with: every tile item takes the entry's material
    /// (one that does not load leaves the tiles as they are); the tiles' entries stay.
    void ApplyLevelStartLibraryObject(LibraryObject& object);
    /// The guid of the last level-start entry, or "".
    const std::string& LevelStartGuid() const { return _levelStartGuid; }

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(Tiles.size()); }
    /// Adds or drops tiles at the end (a negative count is none).
    void SetTilesCount(std::int32_t count) { Tiles.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

    RedecorCategoryType CategoryType() const override { return _categoryType; }
    Game::BundleID LoadedObjectBundleID() const override { return Game::BundleID::Local; }
    /// Confirmed as its tiles are done, not with Next.
    bool NeedsUserConfirmation() const override { return false; }
    bool HideTasksMenuWhileEdit() const override { return true; }
    /// The pin made and the variants drawn.
    void OnRunRenovationStage() override { PrepareForStageRun(std::nullopt); }
    /// Every tile takes the entry.
    void ApplyLibraryObject(RedecorLibraryObject* entry) override;
    /// Per tile, or one entry when all tiles carry the same (RedecorSurfaceTiles::Collapse).
    RedecorSurfaceTiles::Entries GetAllTilesObjects() const;
    /// Resolves the hashes over the tiles (RedecorSurfaceTiles::Resolve); a tile given an entry
    /// takes it and is painted or wallpapered by it, one given none keeps what it had.
    void ApplyAllTiles(const std::vector<std::int32_t>& guidHashes);

    /// Over the tiles that are not hard to paint: the share of painted ones reaches the settings'
    /// WallTaskCompletedK (0.4 without settings). False for a wall with no such tile.
    bool TilesArePainted() const { return ShareReached(TileLook::Paint); }
    /// The wall's spending: over the tiles not hard to paint whose entry was bought in this level,
    /// the entry's price over the settings' PaintBoxCapacity (24), summed and rounded (halves to
    /// even).
    std::int32_t Price() const override;
    /// The same sum over the prices of the bought tiles.
    static std::int32_t PriceOf(const std::vector<std::int32_t>& boughtTilePrices, std::int32_t paintBoxCapacity);
    bool TilesAreWallpaped() const { return ShareReached(TileLook::Wallpaper); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorWall>(*this); }
    /// Every tile takes it, then the wall is complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override {
        if (!chosen) return;
        ApplyLibraryObject(chosen);
        Complete();
    }

private:
    bool ShareReached(TileLook look) const;
    std::optional<std::vector<Column>> _wallsColumns;
    std::string _levelStartGuid;
    void SetTileObject(Tile& tile, const RedecorLibraryObject& entry);
};

}  // namespace Game
