#include "gameplay/customisation/RedecorWall.h"

#include "decor/RedecorLibrary.h"
#include "state/GameSettings.h"

namespace Game {

bool RedecorWall::ShareReached(TileLook look) const {
    int counted = 0;
    int matching = 0;
    for (const auto& tile : Tiles) {
        if (tile.HardToPaint) continue;
        ++counted;
        if (tile.Look == look) ++matching;
    }
    if (counted == 0) return false;
    const auto* settings = GameSettings::NullableInstance();
    const float threshold = settings ? settings->WallTaskCompletedK : 0.4f;
    return static_cast<float>(matching) / static_cast<float>(counted) >= threshold;
}

void RedecorWall::SetTileObject(Tile& tile, const RedecorLibraryObject& entry) {
    tile.Object = &entry;
    if (entry.IsPaint()) tile.Look = TileLook::Paint;
    else if (entry.IsWallpaper()) tile.Look = TileLook::Wallpaper;
}

void RedecorWall::ApplyLibraryObject(RedecorLibraryObject* entry) {
    if (!entry) return;
    for (auto& tile : Tiles) SetTileObject(tile, *entry);
}

RedecorSurfaceTiles::Entries RedecorWall::GetAllTilesObjects() const {
    RedecorSurfaceTiles::Entries perTile;
    perTile.reserve(Tiles.size());
    for (const auto& tile : Tiles) perTile.push_back(tile.Object);
    return RedecorSurfaceTiles::Collapse(perTile);
}

void RedecorWall::ApplyAllTiles(const std::vector<std::int32_t>& guidHashes) {
    const auto resolved = RedecorSurfaceTiles::Resolve(guidHashes, Tiles.size(), _categoryType);
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        if (resolved[i]) SetTileObject(Tiles[i], *resolved[i]);
}

}  // namespace Game
