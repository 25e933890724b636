#include "state/EnergySaveData.h"

namespace Game {

void EnergySaveData::Describe(Platform::Members<EnergySaveData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::EnergySaveData);
