#include "state/RedecorSaveData.h"

namespace Game {

void RedecorSaveData::Describe(Platform::Members<RedecorSaveData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RedecorSaveData);
