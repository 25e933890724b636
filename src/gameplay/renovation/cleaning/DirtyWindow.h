#pragma once
// A dirty window, in its least form: its tiles and how many are clean; complete with the last.
// The texture, the brush and the saved tiles come with cleaning.
#include <cstdint>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// One tile of dirt below a dirty window, in its least form: a marker; with every tile hidden the
/// window shows clean. Scene component; main thread.
class DirtyWindowTile : public Platform::Component {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DirtyWindowTile>(*this); }
};

/// Scene component; main thread.
class DirtyWindow : public CompletableRenovationObject {
public:
    std::int32_t allTilesCount = 0;

    std::int32_t CompletedTilesCount() const { return _completedTiles; }
    /// Raised after each cleaned tile.
    RenovationObjectEvent& OnTileCompleted() { return _onTileCompleted; }
    /// One more tile clean: progress, the tile event, and completion with the last one.
    void CompleteTile();
    /// Every tile clean.
    void AutoComplete(Platform::KeyCode key) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DirtyWindow>(*this); }

private:
    std::int32_t _completedTiles = 0;
    RenovationObjectEvent _onTileCompleted;
};

}  // namespace Game
