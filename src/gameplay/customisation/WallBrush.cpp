/*
 * Tracks how far each wall tile is painted and reports the stamps and completed tiles of every
 * touch. TouchStart and TouchMove turn the finger's position into mask stamps, and Erase removes
 * the checkpoints near each stamp on the touched tile and the neighbours it reaches. Both share
 * _lastBrushPosition, so a stroke begins with TouchStart. Tiles are addressed by the index AddTile
 * returned.
 */
#include "gameplay/customisation/WallBrush.h"

namespace Game {

WallBrush::WallBrush() = default;
WallBrush::WallBrush(Settings settings) : _settings(settings) {}

std::size_t WallBrush::AddTile(WallPaintMask::Cell cell) {
    auto& tile = _tiles.emplace_back();
    tile.cell = cell;
    tile.checkpoints.Rebuild(cell.BottomLeft(), cell.TopRight(), _settings.checkpoints, _settings.checkpoints);
    return _tiles.size() - 1;
}

void WallBrush::RebuildIfNeeded(Tile& tile, const RedecorLibraryObject* object) {
    // A tile's first material needs no rebuild, as AddTile has just made the full grid. A later
    // change of material starts the coverage over.
    if (tile.lastObject && tile.lastObject != object) {
        tile.tapCount = 0;
        tile.checkpoints.Rebuild(tile.cell.BottomLeft(), tile.cell.TopRight(), _settings.checkpoints, _settings.checkpoints);
    }
    tile.lastObject = object;
}

bool WallBrush::Complete(std::size_t index, const RedecorLibraryObject* object) {
    auto& tile = _tiles.at(index);
    // This check keeps a tile from being reported twice: after a completing third touch its
    // cleared points still count as done when CompleteIfDone runs.
    if (object == tile.completedObject) return false;
    tile.tapCount = 0;
    tile.checkpoints.Clear();
    tile.completedObject = object;
    tile.lastObject = object;
    return true;
}

void WallBrush::CompleteIfDone(std::size_t index, const RedecorLibraryObject* object, Result& result) {
    if (IsDone(_tiles[index]) && Complete(index, object)) result.completed.push_back(index);
}

void WallBrush::Erase(std::size_t index, Platform::Vector2 local, Platform::Vector2 maskPosition, const RedecorLibraryObject* object,
                      Result& result) {
    const auto at = WallPaintMask::ToTexture(maskPosition);
    _tiles[index].checkpoints.UpdateCheckpoints(at, WallPaintMask::EraseRadius);
    const auto touched = _tiles[index].cell;
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        auto& other = _tiles[i];
        // Finished neighbours are skipped before the rebuild, so painting beside them with another
        // material does not reopen them; only a direct touch does.
        if (IsDone(other) || !WallPaintMask::Reaches(touched, local, other.cell)) continue;
        RebuildIfNeeded(other, object);
        other.checkpoints.UpdateCheckpoints(at, WallPaintMask::EraseRadius);
        CompleteIfDone(i, object, result);
    }
}

WallBrush::Result WallBrush::TouchStart(std::size_t index, Platform::Vector2 local, const RedecorLibraryObject* object) {
    Result result;
    auto& tile = _tiles.at(index);
    const auto p = tile.cell.MaskPosition(local);
    _lastBrushPosition = p;
    ++tile.tapCount;
    RebuildIfNeeded(tile, object);
    if (tile.tapCount >= CompletingTouches && Complete(index, object)) result.completed.push_back(index);
    result.stamps.push_back(p);
    Erase(index, local, p, object, result);
    CompleteIfDone(index, object, result);
    return result;
}

WallBrush::Result WallBrush::TouchMove(std::size_t index, Platform::Vector2 local, const RedecorLibraryObject* object) {
    Result result;
    auto& tile = _tiles.at(index);
    const auto p = tile.cell.MaskPosition(local);
    result.stamps = WallPaintMask::MoveStamps(_lastBrushPosition, p, _settings.density);
    // The last position stays unchanged here, so short moves add up until they reach the stamp
    // spacing.
    if (result.stamps.empty()) return result;
    RebuildIfNeeded(tile, object);
    for (const auto stamp : result.stamps) Erase(index, local, stamp, object, result);
    _lastBrushPosition = p;
    CompleteIfDone(index, object, result);
    return result;
}

}  // namespace Game
