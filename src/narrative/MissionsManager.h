#pragma once
// The registry of missions handlers as the game controller reaches it; the map missions handler
// is the only kind.
#include <memory>

#include "game/GameFlowLinks.h"
#include "narrative/GlobalMissionsHandler.h"

namespace Game {

/// Main thread.
class MissionsManager final : public IMissionsFlow {
public:
    /// InvalidOperationException when a map missions handler is already registered.
    void AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) override;
    /// The map missions handler, or null.
    Game::GlobalMissionsHandler* GlobalMissionsHandler() const { return _global.get(); }

    std::int32_t CompletedMissionsCount() const override;
    const Mission* GetDefaultMapObjectActiveMission() const override;
    const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission) const override;
    void CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) override;
    bool IsMapObjectCompleted(const std::string& mapObjectId) const override;
    void Deinit() override;

    /// Raised for each mission the current handler completes; survives the handler's rebuilds.
    Platform::Event<>& MissionCompleted() { return _missionCompleted; }

private:
    std::unique_ptr<Game::GlobalMissionsHandler> _global;
    Platform::Event<> _missionCompleted;
    Platform::Subscription _forward;
};

}  // namespace Game
