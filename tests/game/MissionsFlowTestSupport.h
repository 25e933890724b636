/*
 * Implements the missions interface with neutral answers: the queries give null, zero, false or
 * empty values and the commands do nothing. Two members do more. The config lookup reads the
 * mission passed to it, and the added event is a real one stored in the object, so a test can
 * raise it and reach its subscribers. Nothing else is stored, so calls may come in any order.
 */
#pragma once
// A missions link for tests of the layers below the missions: no handler, no mission, nothing
// completed. Tests override what they need.
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"

namespace GameTests {

class MissionsFlowStandIn : public Game::IMissionsFlow {
public:
    void AddGlobalMissionsHandler(Game::MissionsData&, const Game::MissionsSettings&) override {}
    std::int32_t CompletedMissionsCount() const override { return 0; }
    const Game::Mission* GetDefaultMapObjectActiveMission() const override { return nullptr; }
    const Game::Mission* GetMapObjectActiveMission(const std::string&) const override { return nullptr; }
    std::vector<const Game::Mission*> GetMapActiveMissions() const override { return {}; }
    const Game::Mission* GetMapFirstActiveMission() const override { return nullptr; }
    /// The mission's own config.
    const Game::MapObjectMissionConfig* GetMapObjectMissionConfig(const Game::Mission& mission) const override;
    std::int32_t GetMapObjectMissionsCount(const std::string&) const override { return 0; }
    std::int32_t GetMapObjectCompletedMissionsCount(const std::string&) const override { return 0; }
    bool IsPredefinedMissionsCompleted() const override { return false; }
    std::int32_t GetNewMissionsCount() const override { return 0; }
    void SyncUnlockedMissions() override {}
    void ViewMission(const Game::Mission&) override {}
    std::string GetMissionIcon(const Game::Mission&) const override { return {}; }
    std::string GetMissionShortDescription(const Game::Mission&) const override { return {}; }
    // The goal is dropped, so the completed counts stay at zero afterwards.
    void CompleteMissionGoal(Game::MissionType, const std::string&, std::int32_t) override {}
    bool IsMapObjectCompleted(const std::string&) const override { return false; }
    // Hands out the one stored event by reference, so subscribing and raising through separate
    // calls meet on the same object.
    Platform::Event<const Game::Mission&>& MissionAdded() override { return _missionAdded; }
    void Deinit() override {}

private:
    Platform::Event<const Game::Mission&> _missionAdded;
};

}  // namespace GameTests
