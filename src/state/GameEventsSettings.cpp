#include "state/GameEventsSettings.h"

namespace Game {

void GameEventsSettings::Describe(Platform::Members<GameEventsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::GameEventsSettings);
