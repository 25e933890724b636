#include "state/LiveOpsSaveData.h"

namespace Game {

void LiveOpsSaveData::Describe(Platform::Members<LiveOpsSaveData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::LiveOpsSaveData);
