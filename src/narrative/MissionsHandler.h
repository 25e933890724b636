#pragma once
// Missions and narrative as the economy and the game controller see them.
#include <memory>

#include "economy/IMissions.h"
#include "game/GameFlowLinks.h"
#include "narrative/MissionsManager.h"

namespace Game {

/// The map missions handler of the manager, for the economy: its completed count and unlocks
/// (none and nothing while the game layer has no handler).
class MissionsHandler final : public IMissionsHandler {
public:
    explicit MissionsHandler(std::shared_ptr<MissionsManager> manager = nullptr);
    std::int32_t CompletedMissionsCount() const override;
    Platform::Event<>& MissionCompleted() override { return _manager ? _manager->MissionCompleted() : _missionCompleted; }
    void TryUnlockMission(const std::string& missionId) override;

private:
    std::shared_ptr<MissionsManager> _manager;
    /// Never raised: without a manager no mission completes.
    Platform::Event<> _missionCompleted;
};

/// No narrative step is built yet: no action is completed and none is due on the map.
class NarrativeController final : public INarrative, public INarrativeFlow {
public:
    bool IsNarrativeActionCompleted(const std::string&) const override;
    bool IsNarrativeActionCompletedInSession(const std::string&) const override;
    void AddNarrativeController() override {}
    void AddNarrativeActionsIfNeeded() override {}
};

}  // namespace Game
