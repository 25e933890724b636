#include "state/HouseOffersSettings.h"

namespace Game {

void HouseOffersSettings::Describe(Platform::Members<HouseOffersSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::HouseOffersSettings);
