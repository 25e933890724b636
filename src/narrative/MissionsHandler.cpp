/*
 * Forwards the completed count and unlock requests to the manager's current handler, giving 0 or
 * doing nothing without one, while the narrative queries answer false.
 */
#include "narrative/MissionsHandler.h"

namespace Game {

MissionsHandler::MissionsHandler(std::shared_ptr<MissionsManager> manager) : _manager(std::move(manager)) {}

std::int32_t MissionsHandler::CompletedMissionsCount() const { return _manager ? _manager->CompletedMissionsCount() : 0; }

void MissionsHandler::TryUnlockMission(const std::string& missionId) {
    // Fetched on each call, since the manager can drop or replace its handler.
    auto* handler = _manager ? _manager->GlobalMissionsHandler() : nullptr;
    if (handler) handler->TryUnlockMission(missionId);
}

bool NarrativeController::IsNarrativeActionCompleted(const std::string&) const { return false; }
bool NarrativeController::IsNarrativeActionCompletedInSession(const std::string&) const { return false; }

}  // namespace Game
