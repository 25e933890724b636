#include "gameplay/customisation/RedecorWall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "decor/RedecorController.h"
#include "decor/RecycleLibrary.h"
#include "decor/RedecorLibrary.h"
#include "game/GameManager.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "platform/scene/Transform.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

Platform::Vector3 At(const RedecorMaterial* tile) { return tile->GetTransform().Position(); }

}  // namespace

std::vector<RedecorWall::Column> RedecorWall::CollectWallsCollumns(const std::vector<RedecorMaterial*>& tiles) {
    std::vector<Column> columns;
    for (auto* tile : tiles) {
        if (!tile) continue;
        const auto at = At(tile);
        auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            const auto first = At(c.front());
            return std::fabs(first.x - at.x) < SameColumnDistance && std::fabs(first.z - at.z) < SameColumnDistance;
        });
        if (column == columns.end())
            columns.push_back({tile});
        else
            column->push_back(tile);
    }
    for (auto& column : columns)
        std::stable_sort(column.begin(), column.end(), [](const RedecorMaterial* a, const RedecorMaterial* b) { return At(a).y < At(b).y; });
    std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        const auto pa = At(a.front());
        const auto pb = At(b.front());
        if (Approximately(pa.z, pb.z)) return pa.x < pb.x;
        return pa.z > pb.z;
    });
    bool alongX = true;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (columns[i].empty() || columns[i - 1].empty()) continue;
        const auto previous = At(columns[i - 1].front());
        const auto current = At(columns[i].front());
        const float across = alongX ? std::fabs(previous.z - current.z) : std::fabs(previous.x - current.x);
        const float along = alongX ? std::fabs(previous.x - current.x) : std::fabs(previous.z - current.z);
        if (across >= SameColumnDistance) {
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
            alongX = !alongX;
        } else if (along > ColumnGap) {
            columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i), Column{});
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            columns[c][r]->TileColumn = static_cast<std::int32_t>(c);
            columns[c][r]->TileRow = static_cast<std::int32_t>(r);
        }
    return columns;
}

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

std::int32_t RedecorWall::PriceOf(const std::vector<std::int32_t>& boughtTilePrices, std::int32_t paintBoxCapacity) {
    if (paintBoxCapacity <= 0) return 0;
    double sum = 0.0;
    for (const auto price : boughtTilePrices) sum += static_cast<float>(price) / static_cast<float>(paintBoxCapacity);
    return static_cast<std::int32_t>(std::nearbyint(sum));
}

std::int32_t RedecorWall::Price() const {
    auto* game = GameManager::Instance();
    if (!game) return 0;
    const auto& controller = game->DecorObjectsController();
    std::vector<std::int32_t> bought;
    for (const auto& tile : Tiles)
        if (!tile.HardToPaint && tile.Object && controller.IsObjectPurchasedInLevel(tile.Object->GuidString())) bought.push_back(tile.Object->Price());
    const auto* settings = GameSettings::NullableInstance();
    return PriceOf(bought, settings ? settings->PaintBoxCapacity : 24);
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

const std::vector<RedecorWall::Column>& RedecorWall::WallsColumns() {
    if (!_wallsColumns) _wallsColumns = CollectWallsCollumns(GetGameObject().GetComponentsInChildren<RedecorMaterial>(true));
    return *_wallsColumns;
}

void RedecorWall::ApplyLevelStartLibraryObject(LibraryObject& object) {
    _levelStartGuid = object.GuidString();
    auto* library = RecycleLibrary::Instance();
    auto material = library ? library->LoadMaterial(object) : nullptr;
    if (!material) return;
    for (const auto& column : WallsColumns())
        for (auto* tile : column) tile->ApplyMaterial(material);
}

}  // namespace Game
