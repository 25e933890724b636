/*
 * Passes the economy's questions and unlock requests on to the missions manager, looking the map
 * handler up anew on each unlock so that no handler pointer is kept.
 */
#include "narrative/missions/MissionsLink.h"

namespace Game {

MissionsLink::MissionsLink(std::shared_ptr<MissionsManager> manager) : _manager(std::move(manager)) {}

std::int32_t MissionsLink::CompletedMissionsCount() const { return _manager ? _manager->CompletedMissionsCount() : 0; }

void MissionsLink::TryUnlockMission(const std::string& missionId) {
    auto* handler = _manager ? _manager->GetGlobalMissionsHandler() : nullptr;
    if (handler) handler->TryUnlockMission(missionId);
}

}  // namespace Game
