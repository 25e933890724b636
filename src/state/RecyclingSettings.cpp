#include "state/RecyclingSettings.h"

namespace Game {

void RecyclingSettings::Describe(Platform::Members<RecyclingSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecyclingSettings);
