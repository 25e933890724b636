#pragma once
// A wall to paint or wallpaper, in its least form: its tiles' looks and whether it is done.
// Painting, wallpapering and the tile mask come with the room customisation.
#include <vector>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class RedecorWall : public CompletableRenovationObject {
public:
    enum class TileLook { None, Paint, Wallpaper };
    struct Tile {
        bool HardToPaint = false;
        TileLook Look = TileLook::None;
    };
    std::vector<Tile> Tiles;

    /// Over the tiles that are not hard to paint: the share of painted ones reaches the settings'
    /// WallTaskCompletedK (0.4 without settings). False for a wall with no such tile.
    bool TilesArePainted() const { return ShareReached(TileLook::Paint); }
    bool TilesAreWallpaped() const { return ShareReached(TileLook::Wallpaper); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RedecorWall>(*this); }

private:
    bool ShareReached(TileLook look) const;
};

}  // namespace Game
