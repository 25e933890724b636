/*
 * Owns at most one missions handler and passes calls on to it, answering 0, null or false when
 * there is none. Completions are raised again on the manager's own event, so listeners stay
 * subscribed across handlers. Deinit must come before a second AddGlobalMissionsHandler.
 */
#include "narrative/MissionsManager.h"

#include "platform/core/Errors.h"

namespace Game {

void MissionsManager::AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) {
    if (_global) throw Platform::InvalidOperationException("A GlobalMissionsHandler is already registered.");
    // The handler keeps references to both arguments, so they must stay alive until Deinit.
    _global = std::make_unique<Game::GlobalMissionsHandler>(data, settings);
    _forward = _global->MissionCompleted().Subscribe([this] { _missionCompleted.Raise(); });
}

void MissionsManager::Deinit() {
    // Ended first, while the handler that owns the event still exists.
    _forward.Reset();
    _global.reset();
}

std::int32_t MissionsManager::CompletedMissionsCount() const { return _global ? _global->CompletedMissionsCount() : 0; }

const Mission* MissionsManager::GetDefaultMapObjectActiveMission() const {
    return _global ? _global->GetDefaultMapObjectActiveMission() : nullptr;
}

const MapObjectMissionConfig* MissionsManager::GetMapObjectMissionConfig(const Mission& mission) const {
    // Static, so it works without a handler too.
    return Game::GlobalMissionsHandler::GetMapObjectMissionConfig(mission);
}

bool MissionsManager::IsMapObjectCompleted(const std::string& mapObjectId) const {
    return _global && _global->IsMapObjectCompleted(mapObjectId);
}

void MissionsManager::CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) {
    if (_global) _global->CompleteMissionGoal(type, source, value);
}

}  // namespace Game
