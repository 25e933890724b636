#include "state/GameEventsData.h"

namespace Game {

void GameEventsData::Describe(Platform::Members<GameEventsData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::GameEventsData);
