/*
 * Returns the config a mission carries, not a copy, or null without one.
 */
#include "game/MissionsFlowTestSupport.h"

namespace GameTests {

const Game::MapObjectMissionConfig* MissionsFlowStandIn::GetMapObjectMissionConfig(const Game::Mission& mission) const {
    return mission.Config ? &*mission.Config : nullptr;
}

}  // namespace GameTests
