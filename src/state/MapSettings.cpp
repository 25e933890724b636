#include "state/MapSettings.h"

namespace Game {

void MapSettings::Describe(Platform::Members<MapSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::MapSettings);
