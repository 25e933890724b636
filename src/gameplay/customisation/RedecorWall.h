#pragma once
// A wall to paint or wallpaper, in its least form: its tiles' looks, the catalogue entry on each
// tile, and whether it is done. Painting, wallpapering, the tile mask and the tiles' materials
// come with the room customisation.
#include <vector>

#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class RedecorWall : public CompletableRenovationObject, public IApplyRedecorLibraryObject {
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

    std::int32_t TilesCount() const { return static_cast<std::int32_t>(Tiles.size()); }
    /// Adds or drops tiles at the end (a negative count is none).
    void SetTilesCount(std::int32_t count) { Tiles.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }

    RedecorCategoryType CategoryType() const override { return _categoryType; }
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
    bool TilesAreWallpaped() const { return ShareReached(TileLook::Wallpaper); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorWall>(*this); }

private:
    bool ShareReached(TileLook look) const;
    void SetTileObject(Tile& tile, const RedecorLibraryObject& entry);
};

}  // namespace Game
