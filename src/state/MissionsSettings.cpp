#include "state/MissionsSettings.h"

namespace Game {

void MissionsSettings::Describe(Platform::Members<MissionsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MissionsSettings);
