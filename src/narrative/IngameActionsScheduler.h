#pragma once
// The in-game action queue: what the map queues once it is shown (tutorials, popups).
#include <cstddef>
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/level/LevelNeighbours.h"

namespace Game {

/// Keeps the queued actions in order, and where the player is (the running level sets it). No
/// action kind has a runner yet, so none is started. Main thread.
class IngameActionsScheduler final : public IActionsScheduler {
public:
    void AddAction(IngameActionRequest action) override;
    /// Forgets every action; the location stays (the level that set it clears it).
    void Deinit() override { _actions.clear(); }

    const std::vector<IngameActionRequest>& Actions() const { return _actions; }
    void SetLocation(LevelActionsLocation location) { _location = location; }
    LevelActionsLocation Location() const { return _location; }

private:
    std::vector<IngameActionRequest> _actions;
    LevelActionsLocation _location = LevelActionsLocation::None;
};

}  // namespace Game
