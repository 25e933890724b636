#pragma once
// The map missions handler as the economy sees it (its completed count, completions and unlocks).
#include <memory>

#include "economy/IMissions.h"
#include "narrative/missions/MissionsManager.h"

namespace Game {

/// Answers through the manager's current map missions handler: 0, never raised and nothing while
/// the game layer has none. Main thread.
class MissionsLink final : public IMissionsHandler {
public:
    explicit MissionsLink(std::shared_ptr<MissionsManager> manager = nullptr);
    std::int32_t CompletedMissionsCount() const override;
    Platform::Event<>& MissionCompleted() override { return _manager ? _manager->MissionCompleted() : _missionCompleted; }
    void TryUnlockMission(const std::string& missionId) override;

private:
    std::shared_ptr<MissionsManager> _manager;
    /// Never raised: without a manager no mission completes.
    Platform::Event<> _missionCompleted;
};

}  // namespace Game
