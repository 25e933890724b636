#pragma once
// The in-game action queue: what the map queues once it is shown (tutorials, popups).
#include <cstddef>
#include <vector>

#include "game/GameFlowLinks.h"

namespace Game {

/// Keeps the queued actions in order. No action kind has a runner yet, so none is started.
/// Main thread.
class IngameActionsScheduler final : public IActionsScheduler {
public:
    void AddAction(IngameActionRequest action) override;
    void Deinit() override { _actions.clear(); }

    const std::vector<IngameActionRequest>& Actions() const { return _actions; }

private:
    std::vector<IngameActionRequest> _actions;
};

/// The tutorial controller's hints; none is shown yet, so hiding them has nothing to do.
class TutorialController final : public ITutorialFlow {
public:
    void HideAll() override {}
    void HideAllImmediate() override {}
};

}  // namespace Game
