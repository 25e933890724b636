#pragma once
// What rubbing does to a wall's tiles: each touch and each long enough finger move stamps the
// brush into the paint mask and erases the coverage points around the stamp, on the touched tile
// and on the neighbours the touch reaches in its mask band; a tile whose points are (nearly) all
// erased, or that is touched for the third time with one material, is complete.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gameplay/customisation/Checkpoints.h"
#include "gameplay/customisation/WallPaintMask.h"
#include "platform/math/Vector2.h"

namespace Game {

class RedecorLibraryObject;

/// One wall's brush over its tiles, in tile-index order. Plain value; main thread.
class WallBrush {
public:
    /// The touches that complete a tile with one material however little it is covered.
    static constexpr std::int32_t CompletingTouches = 3;

    struct Settings {
        /// The stamp spacing in mask coordinates (WallBrushDensity).
        float density = WallPaintMask::DefaultBrushDensity;
        /// The grid per side and the done threshold (WallTileCheckpoints).
        std::int32_t checkpoints = 5;
    };
    struct Tile {
        WallPaintMask::Cell cell;
        Checkpoints checkpoints;
        std::int32_t tapCount = 0;
        /// The material the points were last used for, and the one the tile was completed with.
        const RedecorLibraryObject* lastObject = nullptr;
        const RedecorLibraryObject* completedObject = nullptr;
    };
    /// What one touch or move did: the stamps drawn (mask coordinates, in drawing order) and the
    /// tiles it completed, in order.
    struct Result {
        std::vector<Platform::Vector2> stamps;
        std::vector<std::size_t> completed;
    };

    WallBrush();
    explicit WallBrush(Settings settings);

    /// A tile with its full grid of points; returns its index.
    std::size_t AddTile(WallPaintMask::Cell cell);
    const Tile& TileAt(std::size_t index) const { return _tiles.at(index); }
    std::size_t TilesCount() const { return _tiles.size(); }
    const Settings& GetSettings() const { return _settings; }

    /// A touch starting on `tile` at overlay-local `local` with the material of `object`.
    Result TouchStart(std::size_t tile, Platform::Vector2 local, const RedecorLibraryObject* object);
    /// The finger moved onto `tile` at `local`; nothing while shorter than the stamp spacing.
    Result TouchMove(std::size_t tile, Platform::Vector2 local, const RedecorLibraryObject* object);
    /// Completes the tile with `object`: false (nothing done) when it was already completed with it.
    bool Complete(std::size_t tile, const RedecorLibraryObject* object);

private:
    bool IsDone(const Tile& tile) const { return tile.checkpoints.IsDone(_settings.checkpoints); }
    void RebuildIfNeeded(Tile& tile, const RedecorLibraryObject* object);
    /// Erases the tile's points around the mask position and goes on to the neighbours reached.
    void Erase(std::size_t tile, Platform::Vector2 local, Platform::Vector2 maskPosition, const RedecorLibraryObject* object, Result& result);
    void CompleteIfDone(std::size_t tile, const RedecorLibraryObject* object, Result& result);

    Settings _settings;
    std::vector<Tile> _tiles;
    Platform::Vector2 _lastBrushPosition;
};

}  // namespace Game
