#include "state/LevelRewardsSettings.h"

namespace Game {

void LevelRewardsSettings::Describe(Platform::Members<LevelRewardsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LevelRewardsSettings);
