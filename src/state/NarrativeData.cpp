#include "state/NarrativeData.h"

namespace Game {

void NarrativeData::Describe(Platform::Members<NarrativeData>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::NarrativeData);
