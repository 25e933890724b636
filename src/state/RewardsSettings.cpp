#include "state/RewardsSettings.h"

namespace Game {

void RewardsSettings::Describe(Platform::Members<RewardsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RewardsSettings);
